#pragma once
// The ice cream: a one-hand club pushed by the stick (`Rb`, scaled by `maniement`), on the
// plain cycle; its one power is the frost scoop.
#include "match/combat/StandardWeaponCont.h"

namespace game {

struct IceCreamContTuning {
  Color cooldown{1, 1, 1, 1};
};
inline constexpr IceCreamContTuning kIceCreamCont{};

class IceCreamCont : public StandardWeaponCont {
 public:
  IceCreamCont() { cooldownColor = kIceCreamCont.cooldown; }
};

}  // namespace game
