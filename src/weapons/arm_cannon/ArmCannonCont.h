#pragma once
// The arm cannon: a one-hand cannon that fires on its own every few steps while the stick is
// held (no magazine), and after every cooldown draws one of three powers, shown by its colour
// (black while cooling down), which the release fires.
#include "match/combat/PowerRoll.h"

namespace game {

struct ArmCannonCycleTuning {
  int autoShotDuration = 10;  // steps the automatic shot's ability runs
};
inline constexpr ArmCannonCycleTuning kArmCannonCycle{};

/// Any of the three powers after each cooldown, shown from `colSch`, each draw logged.
inline constexpr PowerRollRow kArmCannonRoll{.weapon = "ArmCannon",
                                             .powers = 3,
                                             .rule = DrawRule::Uniform,
                                             .logFirst = true,
                                             .logEach = true,
                                             .firing = Color::black()};

/// `Abilities` holds the green shot, the red laser and the plasma shot (powers 0, 1, 2).
class ArmCannonCont : public PowerRollCont {
 public:
  /// The automatic shot.
  ABILITY_CLASS* ConstantShot = nullptr;
  int TimeRepeatShoot = 0;  // steps between automatic shots
  int TimeShoot = 0;        // steps since the last automatic shot

  ArmCannonCont() : PowerRollCont(kArmCannonRoll) { powerCount = kArmCannonRoll.powers; }
  void FixedUpdate() override;

 protected:
  /// The colour of power 0 from set-up until the scene starts and draws the first power.
  void OnInitWeapon() override;

 private:
  void AutoFire();
};

}  // namespace game
