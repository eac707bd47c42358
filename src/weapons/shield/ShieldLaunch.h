#pragma once
// The throw: the shield leaves the hand along the aim, flies free for 49 steps, is then drawn
// back to the hand and taken again when it comes near, or snapped back when its time runs out.
#include "weapons/shield/ShieldAbility.h"

namespace game {

class teleportable;

struct ShieldLaunchTuning {
  int freeSteps = 50;     // drawn back from this step of the flight on
  float pull = 20.f;      // N per unit from the hand
  float catchSqr = 15.f;  // squared distance to the hand that takes it again
  float heldMass = 0.1f;  // kg, the shield's mass once back in the hand
};
inline constexpr ShieldLaunchTuning kShieldLaunch{};

class ShieldLaunch : public ShieldAbility {
 public:
  const AudioClip* Launch = nullptr;
  float speedLaunch = 0;  // impulse per unit of aim, N·s
  float newMass = 1;      // kg in flight
  /// Squared distance from the hand while drawn back.
  float distance = 0;
  teleportable* telep = nullptr;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;

 private:
  /// Back in the hand: hinge on, weapon layer, held mass, at the hand's pose.
  void Return();
};

}  // namespace game
