#pragma once
#include "match/common/GameCommon.h"

namespace game {

/// Placed on a few templates; does nothing.
class DragonSpawn : public Component {};

}  // namespace game
