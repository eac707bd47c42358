#pragma once
// Carried by the harp's template and empty: the harp's powers are its three abilities.
#include "match/common/GameCommon.h"

namespace game {

class HarpAbilities : public Component {};

}  // namespace game
