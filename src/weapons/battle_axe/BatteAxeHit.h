#pragma once
// The lunge: a short pull back, then the head and handle are driven along the aim for 19
// steps, and a burst shows where the head has got to.
#include "weapons/battle_axe/BattleAxeAbility.h"

namespace game {

struct BatteAxeHitTuning {
  float windUp = -1.f;     // of speedDash, on the first step
  float drive = 2.5f;      // of speedDash, for the 19 steps after the second
  int windUpSteps = 2;     // the drive starts after these
  int burstStep = 22;      // steps after the start the burst shows
  float punchVolume = 0.6f;
};
inline constexpr BatteAxeHitTuning kBatteAxeHit{};

class BatteAxeHit : public BattleAxeAbility {
 public:
  int maxTime = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;

  /// The push on this step, in units of PowerHit × speedDash, once `time` has been counted down.
  static float DriveFactor(int time, int maxTime);
};

}  // namespace game
