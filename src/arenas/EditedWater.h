#pragma once
// The water under an edited level, in the editor and in the match: scenery in three variants that
// the level's water marker chooses between.
#include "match/common/GameCommon.h"

namespace game {

/// Builds the water object (named as the markers look for it) under `parent`, its surface along the
/// bottom of an edited level's sky, showing variant 0.
GameObject* BuildLevelWater(Scene& s, Transform* parent);

}  // namespace game
