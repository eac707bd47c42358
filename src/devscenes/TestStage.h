#pragma once
// What the looking-and-playing test scenes share: a camera over a flat floor under a sky, and
// fighters set on it in their colours.
#include "match/common/GameCommon.h"

namespace game {

class PlayerDirection;

struct TestStageLayout {
  float cameraSize = 6.f;  // half the view height, units
  Vec2 cameraAt{0, 3.5f};
  float floorWidth = 60.f, floorDepth = 2.f;  // units, top at y = 0
  Color floorColor{0.35f, 0.3f, 0.25f, 1};
  Color sky{0.55f, 0.75f, 0.95f, 1};
};

/// The main camera and the floor.
void BuildTestStage(Scene& s, const TestStageLayout& k);
/// A fighter standing at `x` on the floor, its body in `color`; `human` hands it the right stick.
PlayerDirection* SpawnTestFighter(Scene& s, float x, Color color, bool human);

}  // namespace game
