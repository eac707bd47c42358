// A floor between walls with three platforms to jump onto.
#include <array>

#include "arenas/ArenaBlocks.h"
#include "match/flow/ArenaTable.h"

namespace game {

namespace {
struct ArenaPlatformsTuning {
  ArenaFrame frame{};  // floor and walls, units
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
  MakeArenaFloor(s, t, k.frame);
  MakeArenaWalls(s, t, k.frame);
  for (const Vec3& p : k.platforms)
    MakeTerrainBlock(s, t, "Platform", {p.x, p.y}, {p.z, k.platformThickness}, Tags::kGround, kArenaColours.platform);
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaPlatforms, &game::BuildArenaPlatforms);
