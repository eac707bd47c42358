// The plainest arena: a flat floor between two walls.
#include "arenas/ArenaBlocks.h"
#include "match/flow/ArenaTable.h"

namespace game {

namespace {
struct ArenaPlainTuning {
  ArenaFrame frame{};  // floor and walls, units
};
constexpr ArenaPlainTuning kPlain{};
}  // namespace

GameObject* BuildArenaPlain(Scene& s) {
  GameObject* root = MakeArenaRoot(s, kArenaPlain);
  MakeArenaFloor(s, root->transform(), kPlain.frame);
  MakeArenaWalls(s, root->transform(), kPlain.frame);
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaPlain, &game::BuildArenaPlain);
