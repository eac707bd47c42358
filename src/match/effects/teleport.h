#pragma once
// A delayed teleport of the owner: 33 steps after it is shown the owner's colliders go off,
// on the next step all of its bodies are sent next to this object, and on the one after the
// colliders come back and the bodies leave with a set velocity.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
class ParticleSystem;
}  // namespace eng

namespace game {

class Effect;

struct TeleportTuning {
  int collidersOffStep = 33;
  int moveStep = 34;
  int arriveStep = 35;
  float exitDivisor = 1.1f;   // exit velocity = (xVeloce, yVeloce) / this
  float distanceDivisor = 10.f;
  Color burstColor{1, 0, 1, 1};
};
inline constexpr TeleportTuning kTeleport{};

class teleport : public Component {
 public:
  Ref<GameObject> Corps;
  Ref<GameObject> PointToChange;
  Vec3 DistanceToTeleport{};
  float xVeloce = 0, yVeloce = 0;
  int time = 0;
  ParticleSystem* exp = nullptr;
  Effect* data = nullptr;
  bool FirstTime = false;

  void Awake() override;
  void OnEnable() override { time = 0; }
  void OnDisable() override;
  void OnDestroy() override { RestoreColliders(); }
  void FixedUpdate() override;

 private:
  /// Only what the teleport itself switched off comes back on.
  void RestoreColliders();
  std::vector<Ref<Collider2D>> switchedOff_;
};

}  // namespace game
