// A floor with a pit of lava near each wall: a fighter knocked in dies.
#include "arenas/ArenaBlocks.h"
#include "match/flow/ArenaTable.h"

namespace game {

namespace {
struct ArenaLavaTuning {
  ArenaFrame frame{};          // floor and walls, units
  float pitInner = 13.f;       // units from the centre to the pit's inner edge
  float pitWidth = 6.f;        // units
  float pitDepth = 3.f;        // units below the floor top to the lava surface
  float lavaThickness = 1.f;   // units
};
constexpr ArenaLavaTuning kLavaArena{};
}  // namespace

GameObject* BuildArenaLava(Scene& s) {
  const auto& k = kLavaArena;
  const ArenaFrame& f = k.frame;
  GameObject* root = MakeArenaRoot(s, kArenaLava);
  Transform* t = root->transform();
  float half = f.width * 0.5f;
  float fy = f.floorTop - f.floorThickness * 0.5f;
  // Middle floor between the pits, and a ledge on the far side of each pit.
  MakeTerrainBlock(s, t, "Floor", {0, fy}, {2 * k.pitInner, f.floorThickness}, Tags::kGround, kArenaColours.ground);
  float outer = k.pitInner + k.pitWidth;
  float ledge = half - outer;
  for (float side : {-1.f, 1.f}) {
    MakeTerrainBlock(s, t, "Ledge", {side * (outer + ledge * 0.5f), fy}, {ledge, f.floorThickness}, Tags::kGround,
                     kArenaColours.ground);
    float lavaTop = f.floorTop - k.pitDepth;
    MakeLavaPool(s, t, {side * (k.pitInner + k.pitWidth * 0.5f), lavaTop - k.lavaThickness * 0.5f},
                 {k.pitWidth, k.lavaThickness});
  }
  MakeArenaWalls(s, t, f);
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaLava, &game::BuildArenaLava);
