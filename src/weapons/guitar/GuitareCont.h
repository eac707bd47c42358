#pragma once
// The guitar: a one-hand weapon with three powers whose draw favours the attack; the indicator
// takes the power's colour of the scheme.
#include "match/combat/PowerRoll.h"

namespace game {

/// `Abilities[0]` is the GuitareAbilities: every power is fired through it with its number.
class GuitareCont : public PowerRollCont {
 public:
  GuitareCont() : PowerRollCont(kGuitarRoll) {}
};

}  // namespace game
