#pragma once
// The lamp: a one-hand weapon with three powers on one ability; after each cooldown it draws one
// of the two powers other than the last, shown by colour.
#include "match/combat/PowerRoll.h"

namespace game {

/// `Abilities[0]` is the LampAbilities: every power is fired through it with its number.
class LampCont : public PowerRollCont {
 public:
  LampCont() : PowerRollCont(kLampRoll) {}
};

}  // namespace game
