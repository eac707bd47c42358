#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/effects/DestroyInTime.h"
#include "match/effects/DestroyOnHit.h"
#include "match/effects/activeWhenDesactivate.h"
#include "match/combat/WEAPON_CLASS.h"
#include "match/combat/WeaponData.h"
#include "match/effects/expandT.h"
#include "match/effects/suiveur.h"

using namespace game;

namespace {
struct Slots {
  bool m1 = false, m2 = false, p1 = false, p2 = false;
  WEAPON_CLASS::LimbFlags flags() { return {m1, m2, p1, p2}; }
};
}  // namespace

TEST(WeaponBases, LimbSlots) {
  using LC = WEAPON_CLASS::LimbClaim;
  // A second weapon in the same hand is refused and changes nothing.
  Slots s;
  EXPECT_TRUE(WEAPON_CLASS::ClaimLimbSlot(s.flags(), 0));
  EXPECT_FALSE(WEAPON_CLASS::ClaimLimbSlot(s.flags(), 0));
  EXPECT_TRUE(s.m1 && !s.m2);
  // Both hands after a one-hand weapon: refused, second hand stays free.
  EXPECT_FALSE(WEAPON_CLASS::ClaimLimbSlot(s.flags(), 4));
  EXPECT_FALSE(s.m2);
  // A two-handed weapon takes both hands whatever its slot says.
  Slots t;
  EXPECT_TRUE(WEAPON_CLASS::ClaimLimbSlot(t.flags(), 1, LC::BothHands));
  EXPECT_TRUE(t.m1 && t.m2);
  // Both feet are refused only when the first foot is taken.
  Slots u;
  u.p2 = true;
  EXPECT_TRUE(WEAPON_CLASS::ClaimLimbSlot(u.flags(), 5));
  EXPECT_TRUE(u.p1 && u.p2);
  EXPECT_FALSE(WEAPON_CLASS::ClaimLimbSlot(u.flags(), 5));
  // Any other slot number is always refused.
  Slots v;
  EXPECT_FALSE(WEAPON_CLASS::ClaimLimbSlot(v.flags(), 6));
  EXPECT_FALSE(WEAPON_CLASS::ClaimLimbSlot(v.flags(), -1));
  EXPECT_FALSE(v.m1 || v.m2 || v.p1 || v.p2);
}

TEST(WeaponBases, Layers) {
  EXPECT_EQ(WEAPON_CLASS::WeaponLayerOf(0), 9);
  EXPECT_EQ(WEAPON_CLASS::WeaponLayerOf(2), 24);
  EXPECT_EQ(WEAPON_CLASS::WeaponLayerOf(4), -1);
  EXPECT_EQ(WEAPON_CLASS::AbilityLayerOf(24), 26);
  EXPECT_EQ(WEAPON_CLASS::AbilityLayerOf(10), 10);
  EXPECT_EQ(WEAPON_CLASS::WeaponLayerFromAbility(27), 25);
}

TEST(WeaponBases, DataRecordsReadSafely) {
  WeaponData d{{40}, {50}, {Color::red()}};
  EXPECT_EQ(d.CooldownAt(0), 50);
  EXPECT_EQ(d.CooldownAt(3), 0);
  EXPECT_EQ(d.ActiveDurationAt(-1), 0);
  EXPECT_EQ(d.colAt(1), Color::white());
  ColorSheme c{{Color::red(), Color::green()}};
  EXPECT_EQ(c.At(1, Color::black()), Color::green());
  EXPECT_EQ(c.At(5, Color::black()), Color::black());
  EXPECT_EQ(ParticleConteneur{}.At(0), "");
}

TEST(EffectHelpers, DestroyInTimeAndGrowth) {
  eng::Engine engine;
  GameObject* go = engine.scene().CreateGameObject("fx");
  auto* life = go->AddComponent<DestroyInTime>();
  life->timeToDesactive = 50;
  // Hidden on the 50th step after enabling.
  for (int i = 0; i < 49; ++i) engine.StepOnce();
  EXPECT_TRUE(go->activeSelf());
  engine.StepOnce();
  EXPECT_FALSE(go->activeSelf());
  // Set to -30 meanwhile: 30 steps later.
  go->SetActive(true);
  for (int i = 0; i < 20; ++i) engine.StepOnce();
  life->time = -30;
  for (int i = 0; i < 79; ++i) engine.StepOnce();
  EXPECT_TRUE(go->activeSelf());
  engine.StepOnce();
  EXPECT_FALSE(go->activeSelf());

  // Re-enabling restarts growth from the rest scale.
  GameObject* g = engine.scene().CreateGameObject("grow");
  auto* ex = g->AddComponent<expandT>();
  ex->grow = 0.02f;
  for (int i = 0; i < 3; ++i) engine.StepOnce();
  // Steps of 0.01, 0.02, 0.03 accumulate.
  EXPECT_NEAR(g->transform()->localScale().x, 1.06f, 1e-5f);
  g->SetActive(false);
  EXPECT_EQ(g->transform()->localScale(), Vec3::one());
  g->SetActive(true);
  engine.StepOnce();
  EXPECT_NEAR(g->transform()->localScale().x, 1.01f, 1e-5f);
}

TEST(EffectHelpers, FollowerRestsAboveTarget) {
  eng::Engine engine;
  GameObject* target = engine.scene().CreateGameObject("target");
  target->transform()->SetPosition(Vec3{4, 2, 0});
  GameObject* f = engine.scene().CreateGameObject("follower");
  auto* s = f->AddComponent<suiveur>();
  s->Joueur = target;
  s->speed = 5;
  s->delay = 1.5f;
  for (int i = 0; i < 300; ++i) engine.StepOnce();
  EXPECT_NEAR(f->transform()->position().x, 4, 1e-3f);
  EXPECT_NEAR(f->transform()->position().y, 3.5f, 1e-3f);
  // A lost target leaves it where it is.
  Destroy(target);
  engine.StepOnce();
  EXPECT_NEAR(f->transform()->position().x, 4, 1e-3f);
}

TEST(EffectHelpers, FollowUpAndHideOnHit) {
  eng::Engine engine;
  Scene& s = engine.scene();
  // The follow-up leaves its owner at creation, and is placed again at each hiding.
  GameObject* owner = s.CreateGameObject("owner");
  GameObject* blast = s.CreateGameObject("blast", owner->transform());
  blast->SetActive(false);
  s.BeginBuild();
  auto* a = owner->AddComponent<activeWhenDesactivate>();
  a->ObjectActivable = blast;
  a->rot_0 = true;  // with RotAdapt too: no rotation at all
  s.EndBuild();
  EXPECT_EQ(blast->transform()->parent(), nullptr);
  owner->transform()->SetPosition(Vec3{3, 4, 0});
  owner->transform()->SetEulerZ(40);
  owner->SetActive(false);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_EQ(blast->transform()->position(), (Vec3{3, 4, 0}));
  EXPECT_NEAR(blast->transform()->eulerZ(), 0, 1e-4f);
  owner->SetActive(true);
  owner->transform()->SetPosition(Vec3{-1, 0, 0});
  owner->SetActive(false);
  EXPECT_EQ(blast->transform()->position(), (Vec3{-1, 0, 0}));

  // Two contacts 0.05 s apart hide the object 0.1 s after the first.
  GameObject* proj = s.CreateGameObject("proj");
  auto* hit = proj->AddComponent<DestroyOnHit>();
  Collision2D c;
  hit->OnCollisionEnter2D(c);
  engine.StepOnce();
  engine.StepOnce();
  engine.StepOnce();
  hit->OnCollisionEnter2D(c);
  engine.StepOnce();  // 0.08 s
  EXPECT_TRUE(proj->activeSelf());
  engine.StepOnce();
  engine.StepOnce();  // 0.12 s: the first call has run, the second is not due yet
  EXPECT_FALSE(proj->activeSelf());
}
