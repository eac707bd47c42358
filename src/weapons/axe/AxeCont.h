#pragma once
// The axe: a one-hand weapon pushed by the stick; one power, the leap and slam.
#include "match/combat/StandardWeaponCont.h"

namespace game {

struct AxeContTuning {
  Color cooldown{0.5f, 0.5f, 0.5f, 1};
};
inline constexpr AxeContTuning kAxeCont{};

// The stick pushes the axe body (`Rb`, scaled by `maniement`) on every step of the cycle.
class AxeCont : public StandardWeaponCont {
 public:
  /// The axe head's trigger, which follows the weapon onto its team's layer.
  GameObject* head = nullptr;

  AxeCont() { cooldownColor = kAxeCont.cooldown; }

 protected:
  void OnInitWeapon() override;
};

}  // namespace game
