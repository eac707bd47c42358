// A floor between walls with three platforms to jump onto.
#include <array>

#include "arenas/ArenaBlocks.h"
#include "arenas/ArenaTable.h"

namespace game {

namespace {
struct ArenaPlatformsTuning {
  float floorTop = -4.f;       // units
  float floorThickness = 2.f;  // units
  float width = 50.f;          // units between the walls
  float wallHeight = 40.f;     // units
  float wallThickness = 2.f;   // units
  float platformThickness = 0.6f;
  // Centre and width of each platform, units.
  std::array<Vec3, 3> platforms{Vec3{-11, 1.5f, 8}, Vec3{11, 1.5f, 8}, Vec3{0, 6.5f, 9}};
};
constexpr ArenaPlatformsTuning kPlatforms{};
}  // namespace

GameObject* BuildArenaPlatforms(Scene& s) {
  const auto& k = kPlatforms;
  GameObject* root = MakeArenaRoot(s, kArenaPlatforms);
  Transform* t = root->transform();
  MakeTerrainBlock(s, t, "Floor", {0, k.floorTop - k.floorThickness * 0.5f}, {k.width + 2 * k.wallThickness, k.floorThickness},
                   Tags::kGround, kArenaColours.ground);
  float wy = k.floorTop + k.wallHeight * 0.5f;
  float wx = k.width * 0.5f + k.wallThickness * 0.5f;
  MakeTerrainBlock(s, t, "WallLeft", {-wx, wy}, {k.wallThickness, k.wallHeight}, Tags::kWall, kArenaColours.wall);
  MakeTerrainBlock(s, t, "WallRight", {wx, wy}, {k.wallThickness, k.wallHeight}, Tags::kWall, kArenaColours.wall);
  for (const Vec3& p : k.platforms)
    MakeTerrainBlock(s, t, "Platform", {p.x, p.y}, {p.z, k.platformThickness}, Tags::kGround, kArenaColours.platform);
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaPlatforms, &game::BuildArenaPlatforms);
