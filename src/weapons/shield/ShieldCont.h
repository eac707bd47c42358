#pragma once
// The shield: a one-hand weapon with three powers, each an ability of its template (the growth,
// the throw and a charge), drawn after each cooldown and shown by colour.
#include "match/combat/PowerRoll.h"

namespace game {

/// `Abilities[n]` fires power n, with `TypeWeapon` as its number; `Rb` is the shield's body.
class ShieldCont : public PowerRollCont {
 public:
  ShieldCont() : PowerRollCont(kShieldRoll) {}

 protected:
  void OnInitWeapon() override;
};

}  // namespace game
