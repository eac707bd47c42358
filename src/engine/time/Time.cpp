/*
 * Gives free-function access to the running engine's TimeState, fetched again on every call, so
 * nothing is cached here. While inFixedStep is set, time() and deltaTime() answer with the physics
 * step's values.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace eng::Time {

static TimeState& T() { return Engine::Get().time(); }

float time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float fixedTime() { return static_cast<float>(T().fixedTime); }
float unscaledTime() { return static_cast<float>(T().unscaledTime); }
float deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float unscaledDeltaTime() { return T().unscaledDeltaTime; }
float fixedDeltaTime() { return T().fixedDeltaTime; }
void SetFixedDeltaTime(float dt) {
  // Zero, negative and NaN steps are ignored, and the old step stays.
  if (dt > 0) T().fixedDeltaTime = dt;
}
float timeScale() { return T().timeScale; }
// Negative scales become 0, which stops scaled time.
void SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
float maximumDeltaTime() { return T().maximumDeltaTime; }
void SetMaximumDeltaTime(float s) {
  if (s > 0) T().maximumDeltaTime = s;
}
uint64_t frameCount() { return T().frameCount; }
uint64_t fixedStepCount() { return T().fixedStepCount; }

}  // namespace eng::Time
