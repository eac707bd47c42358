#pragma once
// Where the numbered arenas carry their tweened objects: trap platforms, falling rocks,
// sliding platforms, gears, sinking lava platforms and floating sticks.
#include "match/common/GameCommon.h"

namespace game {

/// What an arena's layout tells the placement.
struct TweenedSite {
  Scene& scene;
  Transform* root;  // the arena's root
  float floorTop;   // where the fighters stand
  float half;       // half-width of the main floor
  float lavaTop;    // surface of the lava beside the floor
  Color platform;   // the arena's platform colour
};

/// Adds arena `number`'s tweened objects, if it has any.
void PlaceTweenedObjects(int number, const TweenedSite& site);

}  // namespace game
