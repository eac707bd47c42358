#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/InstanteProjectil.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"
#include "weapons/shuriken/FireDash.h"
#include "weapons/shuriken/ShurikenCont.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

struct ShurikenWorld {
  explicit ShurikenWorld(WeaponDataRef data = nullptr) {
    shuriken = WeaponKit::Give<ShurikenCont>("Shuriken", pd(), 0);
    if (shuriken && data) shuriken->weapData = data;
    toss = shuriken ? dynamic_cast<InstanteProjectil*>(shuriken->Launch) : nullptr;
    dash = shuriken ? shuriken->GetComponent<FireDash>() : nullptr;
  }
  PlayerDirection* pd() const { return world.fighter(0); }
  void Fire(Vec2 aim) { world.PushAndRelease(pd(), aim); }
  void StepUntilReady() {
    for (int i = 0; i < 400 && shuriken->TimeAbilityActive > 0; ++i) world.Step(1);
  }
  int StarsOut() const {
    int n = 0;
    for (int i = 0; i < static_cast<int>(toss->bullets.size()); ++i)
      if (Rigidbody2D* b = toss->Bullet(i); b && !PooledShotAbility::IsIdle(b)) ++n;
    return n;
  }
  bool Shown(int i) const { return shuriken->indic[static_cast<size_t>(i)]->activeSelf(); }
  bool BaseShown() const { return shuriken->spBase->enabled(); }

  FighterWorld world;
  ShurikenCont* shuriken = nullptr;
  InstanteProjectil* toss = nullptr;
  FireDash* dash = nullptr;
};

}  // namespace

TEST(ShurikenCycle, ThreeThrowsThenTheDashThenAgain) {
  // Short cooldowns and a dash shorter than its cooldown.
  ShurikenWorld w(std::make_shared<WeaponData>(WeaponData{{5, 6}, {12, 20}, {Color::white(), Color::red()}}));
  ASSERT_NE(w.shuriken, nullptr);
  ASSERT_NE(w.toss, nullptr);
  ASSERT_NE(w.dash, nullptr);
  w.world.Step(1);
  // At the start the throw indicator and the star in hand show.
  EXPECT_TRUE(w.Shown(0));
  EXPECT_FALSE(w.Shown(1));
  EXPECT_TRUE(w.BaseShown());
  w.world.Step(100);
  struct Case {
    bool dash;        // what this release fires
    int cooldown;     // entry of the data it takes
    int countAfter;   // AbilityActive once fired
    bool baseAtOnce;  // star in hand right after the release
    bool dashNext;    // shown at the cooldown's end
  };
  const Case cases[] = {
      {false, 12, 1, true, false}, {false, 12, 2, true, false}, {false, 12, 3, false, true},
      {true, 20, 0, false, false}, {false, 12, 1, true, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    const int starsBefore = w.StarsOut();
    w.Fire({1, 0});
    EXPECT_EQ(w.dash->enabled(), c.dash);
    EXPECT_EQ(w.toss->enabled(), !c.dash);
    EXPECT_EQ(w.shuriken->TimeAbilityActiveMax, c.cooldown);
    EXPECT_EQ(w.shuriken->AbilityActive, c.countAfter);
    // A throw sends one more star out (they land and go out later).
    EXPECT_EQ(w.StarsOut(), starsBefore + (c.dash ? 0 : 1));
    // Both indicators hidden while cooling down.
    EXPECT_FALSE(w.Shown(0));
    EXPECT_FALSE(w.Shown(1));
    EXPECT_EQ(w.BaseShown(), c.baseAtOnce);
    w.StepUntilReady();
    EXPECT_EQ(w.Shown(0), !c.dashNext);
    EXPECT_EQ(w.Shown(1), c.dashNext);
    EXPECT_EQ(w.BaseShown(), !c.dashNext);
    w.world.Step(8);  // the dash has ended
  }
}

// A loose star (no hand, no gravity): the dash alone moves it, along each step's aim.
TEST(ShurikenDash, PushAlongTheAimOfEachStep) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  GameObject* holderGo = engine.scene().CreateGameObject("holder");
  auto* holder = holderGo->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* star = Instantiate("Shuriken", {}, 0, holderGo->transform());
  ASSERT_NE(star, nullptr);
  star->GetComponent<HingeJoint2D>()->SetEnabled(false);
  auto* dash = star->GetComponent<FireDash>();
  auto* rb = star->GetComponent<Rigidbody2D>();
  engine.StepOnce();
  const float perStep = dash->speedDash / rb->mass();
  holder->dirPower = {1, 0};
  dash->activated(10, holder, 0, 0);
  for (Vec2 aim : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-0.6f, 0.8f}, Vec2{0, -0.5f}}) {
    SCOPED_TRACE(aim.x);
    holder->dirPower = aim;
    const Vec2 v0 = rb->velocity();
    engine.StepOnce();
    const Vec2 dv = rb->velocity() - v0;
    EXPECT_NEAR(dv.x, aim.x * perStep, 1e-3f);
    EXPECT_NEAR(dv.y, aim.y * perStep, 1e-3f);
  }
}

TEST(ShurikenDash, HidesThePassesThroughAndGivesBackEachPartsOwn) {
  ShurikenWorld w;
  ASSERT_NE(w.shuriken, nullptr);
  PlayerDirection* pd = w.pd();
  GameObject* root = pd->gameObject();
  w.world.Step(1);
  // Parts that differ from the plain body: a half-seen sprite, a part passing through fighters,
  // and the fighter's inactive sprites (the energy shield) with their own alpha.
  std::vector<SpriteRenderer*> sprites = root->GetComponentsInChildren<SpriteRenderer>(true);
  std::vector<Rigidbody2D*> bodies = root->GetComponentsInChildren<Rigidbody2D>(true);
  SpriteRenderer* faint = nullptr;
  for (SpriteRenderer* s : sprites)
    if (!s->gameObject()->CompareTag(Tags::kWeapon) && s->color.a == 1) faint = s;
  ASSERT_NE(faint, nullptr);
  faint->color.a = 0.4f;
  Rigidbody2D* passing = pd->PiedsR[0];
  passing->gameObject()->SetLayer(Layers::kPassing);
  std::vector<float> alpha;
  std::vector<int> layer;
  for (SpriteRenderer* s : sprites) alpha.push_back(s->color.a);
  for (Rigidbody2D* b : bodies) layer.push_back(b->gameObject()->layer());
  const float before = w.shuriken->maniment;
  EXPECT_EQ(before, 400.f);

  w.world.Step(100);
  w.shuriken->AbilityActive = kShurikenCycle.dashTurn;
  w.Fire({1, 0});
  ASSERT_TRUE(w.dash->enabled());
  EXPECT_FALSE(w.dash->cc->enabled());
  EXPECT_EQ(w.shuriken->maniment, kShurikenCycle.dashManiment);
  ASSERT_NE(w.dash->bullets.get(), nullptr);
  EXPECT_TRUE(w.dash->bullets->activeSelf());
  // Everything of the fighter hidden and on the no-contact layer; weapon parts as they were.
  for (size_t i = 0; i < sprites.size(); ++i) {
    const bool weapon = sprites[i]->gameObject()->CompareTag(Tags::kWeapon);
    EXPECT_EQ(sprites[i]->color.a, weapon ? alpha[i] : 0.f) << sprites[i]->gameObject()->name;
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    const bool weapon = bodies[i]->gameObject()->CompareTag(Tags::kWeapon);
    EXPECT_EQ(bodies[i]->gameObject()->layer(), weapon ? layer[i] : Layers::kNothing)
        << bodies[i]->gameObject()->name;
  }
  // Meanwhile something else moves the head and shows a sprite: those keep what they were given.
  Rigidbody2D* head = pd->tete;
  head->gameObject()->SetLayer(Layers::kPassing);
  SpriteRenderer* shown = nullptr;
  for (SpriteRenderer* s : sprites)
    if (s != faint && !s->gameObject()->CompareTag(Tags::kWeapon)) shown = s;
  ASSERT_NE(shown, nullptr);
  shown->color.a = 0.7f;

  for (int i = 0; i < 40 && w.dash->enabled(); ++i) w.world.Step(1);
  ASSERT_FALSE(w.dash->enabled());
  EXPECT_EQ(w.shuriken->maniment, kShurikenCycle.afterDashManiment);
  EXPECT_TRUE(w.dash->cc->enabled());
  EXPECT_FALSE(w.dash->bullets->activeSelf());
  for (size_t i = 0; i < sprites.size(); ++i) {
    if (sprites[i] == shown) continue;
    EXPECT_EQ(sprites[i]->color.a, alpha[i]) << sprites[i]->gameObject()->name;
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    if (bodies[i] == head) continue;
    EXPECT_EQ(bodies[i]->gameObject()->layer(), layer[i]) << bodies[i]->gameObject()->name;
  }
  EXPECT_EQ(passing->gameObject()->layer(), Layers::kPassing);
  EXPECT_EQ(faint->color.a, 0.4f);
  EXPECT_EQ(head->gameObject()->layer(), Layers::kPassing);
  EXPECT_EQ(shown->color.a, 0.7f);
}
