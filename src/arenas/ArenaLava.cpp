// A floor with a pit of lava near each wall: a fighter knocked in dies.
#include "arenas/ArenaBlocks.h"
#include "arenas/ArenaTable.h"

namespace game {

namespace {
struct ArenaLavaTuning {
  float floorTop = -4.f;       // units
  float floorThickness = 2.f;  // units
  float width = 50.f;          // units between the walls
  float wallHeight = 40.f;     // units
  float wallThickness = 2.f;   // units
  float pitInner = 13.f;       // units from the centre to the pit's inner edge
  float pitWidth = 6.f;        // units
  float pitDepth = 3.f;        // units below the floor top to the lava surface
  float lavaThickness = 1.f;   // units
};
constexpr ArenaLavaTuning kLavaArena{};
}  // namespace

GameObject* BuildArenaLava(Scene& s) {
  const auto& k = kLavaArena;
  GameObject* root = MakeArenaRoot(s, kArenaLava);
  Transform* t = root->transform();
  float half = k.width * 0.5f;
  float fy = k.floorTop - k.floorThickness * 0.5f;
  // Middle floor between the pits, and a ledge on the far side of each pit.
  MakeTerrainBlock(s, t, "Floor", {0, fy}, {2 * k.pitInner, k.floorThickness}, Tags::kGround, kArenaColours.ground);
  float outer = k.pitInner + k.pitWidth;
  float ledge = half - outer;
  for (float side : {-1.f, 1.f}) {
    MakeTerrainBlock(s, t, "Ledge", {side * (outer + ledge * 0.5f), fy}, {ledge, k.floorThickness}, Tags::kGround,
                     kArenaColours.ground);
    float lavaTop = k.floorTop - k.pitDepth;
    MakeLavaPool(s, t, {side * (k.pitInner + k.pitWidth * 0.5f), lavaTop - k.lavaThickness * 0.5f},
                 {k.pitWidth, k.lavaThickness});
  }
  float wy = k.floorTop + k.wallHeight * 0.5f;
  float wx = half + k.wallThickness * 0.5f;
  MakeTerrainBlock(s, t, "WallLeft", {-wx, wy}, {k.wallThickness, k.wallHeight}, Tags::kWall, kArenaColours.wall);
  MakeTerrainBlock(s, t, "WallRight", {wx, wy}, {k.wallThickness, k.wallHeight}, Tags::kWall, kArenaColours.wall);
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaLava, &game::BuildArenaLava);
