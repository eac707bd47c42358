#include "effect_fixture.h"
#include "match/effects/ColisionAera.h"

using namespace effecttest;

namespace {
// A trigger box hurting every team but 0, built as the effect templates are.
ColisionAera* Area(Scene& s, Vec2 at, Vec2 size, float damage) {
  GameObject* go = s.CreateGameObject("Area");
  go->SetLayer(Layers::kWeaponAbility[0]);
  go->transform()->SetPosition(at);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(true);
  auto* a = go->AddComponent<ColisionAera>();
  a->DAMAGE = damage;
  a->ContactRed = a->ContactGreen = a->ContactPurple = true;
  a->SetEnabled(false);
  return a;
}
}  // namespace

TEST_F(EffectWorld, AreaHitsAgainAfterItsPause) {
  MiniFighter f = Fighter(1, 0);
  f.torso->SetFreezeRotation(true);  // stands still in the area
  // Covers the torso only (limb factor 0.5).
  ColisionAera* a = Area(engine->scene(), {0, 0.8f}, {2, 0.6f}, 0.1f);
  std::vector<int> hits;
  float last = f.hp->Hp;
  for (int step = 1; step <= 70; ++step) {
    f.torso->WakeUp();  // a fighter keeps balancing: its body never sleeps
    Step();
    if (f.hp->Hp < last) hits.push_back(step);
    last = f.hp->Hp;
  }
  ASSERT_EQ(hits.size(), 3u);
  // A hit, then DefaultTime + 1 steps with the collider off, then the standing fighter again.
  EXPECT_EQ(hits[1] - hits[0], a->DefaultTime + 1);
  EXPECT_EQ(hits[2] - hits[1], a->DefaultTime + 1);
  EXPECT_NEAR(f.hp->Hp, 1.f - 3 * 0.1f * 0.5f, 1e-5f);
}

TEST_F(EffectWorld, AreaSideFilters) {
  MiniFighter blue = Fighter(0, -4);
  MiniFighter red = Fighter(1, 4);
  Scene& s = engine->scene();
  // Authored for team 0: the owner's own fighter is spared.
  Area(s, {-4, 0.8f}, {2, 0.6f}, 0.1f);
  Area(s, {4, 0.8f}, {2, 0.6f}, 0.1f);
  // No flag at all: any collider goes through a trigger, also the owner's.
  ColisionAera* open = Area(s, {-4, 1.8f}, {2, 0.4f}, 0.2f);
  open->ContactRed = open->ContactGreen = open->ContactPurple = false;
  Step(3);
  EXPECT_NEAR(blue.hp->Hp, 1.f - 0.2f * 0.83f, 1e-5f);
  EXPECT_NEAR(red.hp->Hp, 1.f - 0.1f * 0.5f, 1e-5f);
}

TEST_F(EffectWorld, AreaReachesPassingPartsOnlyWhenAsked) {
  // Parts on layer 20 collide with nothing; a trigger still sees them when the matrix allows.
  MiniFighter a = Fighter(1, -4);
  MiniFighter b = Fighter(1, 4);
  for (auto* rb : {a.torso, b.torso}) rb->gameObject()->SetLayer(Layers::kNothing);
  Physics2D::IgnoreLayerCollision(Layers::kNothing, Layers::kWeaponAbility[0], false);
  Scene& s = engine->scene();
  ColisionAera* reach = Area(s, {-4, 0.8f}, {2, 0.6f}, 0.1f);
  reach->perceInvicible = true;
  Area(s, {4, 0.8f}, {2, 0.6f}, 0.1f);
  Step(3);
  EXPECT_LT(a.hp->Hp, 1.f);
  EXPECT_FLOAT_EQ(b.hp->Hp, 1.f);
}

TEST_F(EffectWorld, AreaContactHurtsOnlyBodies) {
  // A solid area with no flags: a fighter's body is hurt, a loose block under a CharHP is not,
  // though it carries a part tag of its own damage factor (a hit on it would show as 0.66 * 0.2).
  MiniFighter f = Fighter(2, 0, 3.f);
  GameObject* go = engine->scene().CreateGameObject("SolidArea");
  go->SetLayer(Layers::kGround);
  go->transform()->SetPosition(Vec3{0, 0.5f, 0});
  go->AddComponent<BoxCollider2D>()->SetSize({4, 1});
  auto* a = go->AddComponent<ColisionAera>();
  a->DAMAGE = 0.2f;
  a->SetEnabled(false);
  GameObject* block = engine->scene().CreateGameObject("Block", f.root->transform());
  block->SetLayer(Layers::kLooseBlocks);
  block->tag = Tags::kSmallLimb;
  block->transform()->SetPosition(Vec3{1.5f, 1.5f, 0});
  block->AddComponent<Rigidbody2D>();
  block->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  Step(80);
  EXPECT_NEAR(f.hp->Hp, 1.f - 0.2f * 0.5f, 1e-5f);
  EXPECT_NEAR(block->transform()->position().y, 1.25f, 0.05f);  // the block rests on the area
}
