#pragma once
// The spear: a long shaft hinged to the hand. One power, a series of thrusts made by sliding the
// hinge's anchor along the shaft: quick when fired as soon as the cooldown ends, charged (more
// than twice the reach) once the weapon has waited 150 more steps.
#include "match/combat/StandardWeaponCont.h"

namespace game {

class SpearAttack;

struct SpearCycleTuning {
  int chargeWait = 150;    // steps after the cooldown before the charged thrust is ready
  float sizeDelay = 0.1f;  // s after set-up before the shaft takes the weapon's scale
  Color cooling{0.6f, 0.6f, 0.6f, 1};
};
inline constexpr SpearCycleTuning kSpearCycle{};

/// Indicator colour entries of the spear's weapon data.
namespace SpearColor {
inline constexpr int kQuick = 0, kCharged = 1;
}

/// Thrust kinds as the ability receives them.
namespace SpearThrust {
inline constexpr int kCharged = 0, kQuick = 1;
}

class SpearCont : public StandardWeaponCont {
 public:
  SpearAttack* SpearAtt = nullptr;
  Rigidbody2D* rbManche = nullptr;  // the shaft
  /// True while the quick thrust is the one ready.
  bool weakAttack = true;

  SpearCont();
  void activePower(int numAbility, int NumTeam) override;
  /// The shaft takes the weapon's local scale (it no longer sits under the weapon).
  void size();

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override { weakAttack = true; }
  void OnCooldownStep() override;
};

}  // namespace game
