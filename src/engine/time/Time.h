#pragma once
#include <cstdint>

namespace eng {

/// The clock of the run. Game time advances by the physics step in steps and by the scaled
/// frame time in frames; unscaled time follows the real clock.
struct TimeState {
  double time = 0;            // game seconds at the current frame (or step, inside FixedUpdate)
  double fixedTime = 0;       // game seconds at the current physics step
  double unscaledTime = 0;
  float deltaTime = 0;        // inside FixedUpdate this is fixedDeltaTime
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.f;
  float maximumDeltaTime = 1.f / 3.f;  // cap of catch-up per frame
  uint64_t frameCount = 0;
  uint64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

/// Shortcuts to the running engine's clock.
namespace Time {
float time();
float fixedTime();
float unscaledTime();
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float dt);
float timeScale();
void SetTimeScale(float s);
float maximumDeltaTime();
void SetMaximumDeltaTime(float s);
uint64_t frameCount();
uint64_t fixedStepCount();
}  // namespace Time

}  // namespace eng
