// The frame of an edited level: the level brings its own ground; the frame holds the deadly
// zone far below it, so a fighter who falls off the level dies instead of falling for good, and
// the water that the level's marker chooses.
#include "arenas/ArenaBlocks.h"
#include "arenas/EditedWater.h"
#include "engine/physics/BoxCollider2D.h"
#include "match/effects/endgame.h"
#include "match/flow/ArenaTable.h"

namespace game {

namespace {
struct ArenaEditedTuning {
  Vec2 deadlyCentre{0, -60};   // units
  Vec2 deadlySize{2000, 8};    // units: wide and thick enough that no fall passes it in one step
};
constexpr ArenaEditedTuning kEdited{};
}  // namespace

GameObject* BuildArenaEditedFrame(Scene& s) {
  GameObject* root = MakeArenaRoot(s, kArenaEditedFrame);
  GameObject* zone = s.CreateGameObject("DeadlyZone", root->transform());
  zone->SetLayer(Layers::kLava);
  zone->tag = Tags::kHazard;
  zone->transform()->SetPosition(Vec3{kEdited.deadlyCentre.x, kEdited.deadlyCentre.y, 0});
  zone->AddComponent<BoxCollider2D>()->SetSize(kEdited.deadlySize);
  zone->AddComponent<endgame>()->MapEditor = true;
  BuildLevelWater(s, root->transform());
  return root;
}

}  // namespace game

static const bool kReg = eng::RegisterPrefab(game::kArenaEditedFrame, &game::BuildArenaEditedFrame);
