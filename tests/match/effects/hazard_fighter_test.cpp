// The areas and hazards on the real fighter prefab.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/Effect.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "engine/physics/BoxCollider2D.h"
#include "match/health/electricity.h"
#include "match/effects/endgame.h"
#include "match/effects/EffectPrefabs.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::FighterWorldOptions;

namespace {
// Builds the options for a world of n fighters, placed spacing units apart and spawned at height
// y; y defaults to 0, and the lava test raises it so that the fighters drop into the zone.
FighterWorldOptions Fighters(int n, float spacing, float y = 0) {
  FighterWorldOptions o;
  o.fighters = n;
  o.spacing = spacing;
  o.spawnY = y;
  return o;
}
// Shortcut from a fighter's direction component to its health component, which sits on the same
// object.
CharHP* Hp(PlayerDirection* pd) { return pd->GetComponent<CharHP>(); }
}  // namespace

TEST(HazardFighters, LavaKillsEveryFighterLandingInIt) {
  FighterWorld w(Fighters(2, 4, 2.f));
  w.manager()->Mode = 1;
  w.manager()->Damage = true;  // no health bars: lava kills
  for (int i = 0; i < 2; ++i) Hp(w.fighter(i))->InitPlayer(i, 1);
  Instantiate(EffectPrefab::kLavaZone, Vec3{2, 0.5f, 0});
  // Stops as soon as both are dead. The cap of 120 steps (2.4 s at 0.02 s a step) makes a zone
  // that spares one of them fail the checks below instead of looping for good.
  for (int i = 0; i < 120 && !(Hp(w.fighter(0))->death && Hp(w.fighter(1))->death); ++i) w.Step();
  EXPECT_TRUE(Hp(w.fighter(0))->death);
  EXPECT_TRUE(Hp(w.fighter(1))->death);
}

TEST(HazardFighters, AreaBoundForTeamTwoSparesOnlyTeamTwo) {
  FighterWorld w(Fighters(4, 3));
  w.manager()->Mode = 1;
  w.manager()->HealthBar = true;
  for (int i = 0; i < 4; ++i) Hp(w.fighter(i))->InitPlayer(i, 1);
  w.Step(2);
  // For a row of four fighters 3 apart starting at x 0, 4.5 is the middle, so the widened area
  // reaches both ends.
  GameObject* area = Instantiate(EffectPrefab::kDamageArea, Vec3{4.5f, 1.f, 0});
  area->transform()->SetLocalScale({7, 1.5f, 1});
  auto* a = area->GetComponent<ColisionAera>();
  a->DefaultTime = 0;       // every fighter's entry counts
  a->RemoveCollider = true;
  // Init runs before the next step, so the first contacts already see the contact flags set for
  // team 2.
  area->GetComponent<Effect>()->Init(nullptr, w.fighter(2), 2);
  w.Step(4);
  for (int t = 0; t < 4; ++t) {
    // The owner's health must be exactly untouched. For the others any drop will do, since the
    // amount is not under test here.
    if (t == 2)
      EXPECT_FLOAT_EQ(Hp(w.fighter(t))->Hp, 1.f);
    else
      EXPECT_LT(Hp(w.fighter(t))->Hp, 1.f) << "team " << t;
  }
}

TEST(HazardFighters, ParalysedFighterGetsItsCollidersBack) {
  FighterWorld w(Fighters(1, 0));
  Hp(w.fighter(0))->InitPlayer(1, 1);
  w.Step(5);
  GameObject* root = w.fighter(0)->gameObject();
  std::vector<std::pair<Collider2D*, bool>> before;
  // The state of each collider is recorded rather than assumed to be on, because the release must
  // bring back this exact pattern and not simply enable everything.
  for (Collider2D* c : root->GetComponentsInChildren<Collider2D>()) before.push_back({c, c->enabled()});
  GameObject* field = Instantiate(EffectPrefab::kElectricField, Vec3{0, 1.5f, 0});
  auto* elec = field->GetComponent<electricity>();
  w.Step(2);
  // Several body parts may touch the field, but the fighter must be held once.
  ASSERT_EQ(elec->heldCount(), 1);
  for (auto& [c, on] : before) EXPECT_FALSE(c->enabled()) << c->gameObject()->name;
  // With the field off, it cannot take the fighter again when the hold runs out.
  field->SetActive(false);
  // The division is cut to whole steps, and the extra one covers the lost fraction: a hold of 1.5
  // s gives 75 steps, run as 76.
  w.Step(static_cast<int>(elec->holdSeconds / 0.02f) + 1);
  EXPECT_EQ(elec->heldCount(), 0);
  for (auto& [c, on] : before) EXPECT_EQ(c->enabled(), on) << c->gameObject()->name;
}

// A field that touches terrain leaves it alone: the tiles of an arena share one parent, and
// switching off its colliders would drop every fighter out of the arena.
TEST(HazardFighters, ParalysingFieldLeavesTheArenaSolid) {
  FighterWorld w(Fighters(1, 0));
  w.Step(5);
  GameObject* arena = w.engine().scene().CreateGameObject("Arena");
  std::vector<Collider2D*> tiles;
  for (int i = 0; i < 3; ++i) {
    GameObject* tile = w.engine().scene().CreateGameObject("Tile", arena->transform());
    tile->SetLayer(Layers::kGround);
    tile->tag = Tags::kGround;
    // Tiles 2 wide at x 20, 22 and 24 form one strip from 19 to 25, well away from the fighter.
    // The field goes on the middle one, so a switch-off through the shared parent would show on
    // its neighbours too.
    tile->transform()->SetPosition(Vec3{20.f + 2.f * static_cast<float>(i), 0, 0});
    auto* box = tile->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    tiles.push_back(box);
  }
  GameObject* field = Instantiate(EffectPrefab::kElectricField, Vec3{22, 0.5f, 0});
  auto* elec = field->GetComponent<electricity>();
  w.Step(2);
  EXPECT_EQ(elec->heldCount(), 0);
  for (Collider2D* c : tiles) EXPECT_TRUE(c->enabled());
}

TEST(HazardFighters, StarHitsByItsThrowersLevel) {
  FighterWorld w(Fighters(1, 0));
  w.manager()->Mode = 1;
  w.manager()->HealthBar = true;
  Hp(w.fighter(0))->InitPlayer(1, 1);
  w.Step(5);
  GameObject* star = Instantiate(EffectPrefab::kShurikenStar, Vec3{-3, 1.2f, 0});
  star->GetComponent<Effect>()->Init(nullptr, nullptr, 0);
  star->SetActive(true);
  // Without gravity the star keeps its height of 1.2. At 25 units/s it covers 0.5 a step, so it
  // needs about 6 steps to get from x -3 to the fighter, well inside the limit of 30.
  star->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  star->GetComponent<Rigidbody2D>()->SetVelocity({25, 0});
  for (int i = 0; i < 30 && star->activeSelf(); ++i) w.Step();
  EXPECT_FALSE(star->activeSelf());
  // Level 2 without a thrower: 0.28 per hit, times the part's factor.
  const float lost = 1.f - Hp(w.fighter(0))->Hp;
  // The bounds accept part factors from 0.5 to 0.83, a loss of 0.14 to about 0.232. Two hits would
  // cost at least 0.28, so the upper bound also proves that the star struck only once.
  EXPECT_GT(lost, 0.28f * 0.5f - 1e-4f);
  EXPECT_LT(lost, 0.28f * 0.83f + 1e-4f);
}
