// The plainest arena: a flat floor between two walls.
#include "arenas/ArenaBlocks.h"
#include "arenas/ArenaTable.h"

namespace game {

namespace {
struct ArenaPlainTuning {
  float floorTop = -4.f;       // units, where the fighters stand
  float floorThickness = 2.f;  // units
  float width = 50.f;          // units between the walls' inner faces
  float wallHeight = 40.f;     // units
  float wallThickness = 2.f;   // units
};
constexpr ArenaPlainTuning kPlain{};
}  // namespace

GameObject* BuildArenaPlain(Scene& s) {
  const auto& k = kPlain;
  GameObject* root = MakeArenaRoot(s, kArenaPlain);
  Transform* t = root->transform();
  MakeTerrainBlock(s, t, "Floor", {0, k.floorTop - k.floorThickness * 0.5f}, {k.width + 2 * k.wallThickness, k.floorThickness},
                   Tags::kGround, kArenaColours.ground);
  float wy = k.floorTop + k.wallHeight * 0.5f;
  float wx = k.width * 0.5f + k.wallThickness * 0.5f;
  MakeTerrainBlock(s, t, "WallLeft", {-wx, wy}, {k.wallThickness, k.wallHeight}, Tags::kWall, kArenaColours.wall);
  MakeTerrainBlock(s, t, "WallRight", {wx, wy}, {k.wallThickness, k.wallHeight}, Tags::kWall, kArenaColours.wall);
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaPlain, &game::BuildArenaPlain);
