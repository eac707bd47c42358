#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "match/health/CharHP.h"
#include "match/combat/CollisionWeapon.h"
#include "match/state/GameManager.h"
#include "match/combat/ImpactBurst.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/sword/SwordCont.h"
#include "match/combat/SwordDash.h"
#include "match/effects/SwordTrail.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::FighterWorldOptions;

namespace {

// Two sword fighters on a floor, teams `t0` and `t1`, out of reach unless placed closer.
struct Duel : testsupport::WeaponDuel {
  explicit Duel(int t0 = 0, int t1 = 1, float spacing = 8.f)
      : WeaponDuel({.prefabs = {"Sword", "Sword"}, .teams = {t0, t1}, .spacing = spacing}) {
    for (int i = 0; i < 2; ++i) sword[i] = weaponAs<SwordCont>(i);
  }
  // Only scripted contacts reach sword i: its blade no longer meets the floor by itself.
  void Isolate(int i) {
    for (auto* c : sword[i]->gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
  }
  CollisionWeapon* blade(int i) { return sword[i]->colWeap[0]; }
  SwordDash* dash(int i) { return sword[i]->GetComponent<SwordDash>(); }
  // A contact of fighter i's blade on `part` at `point`, as the physics delivers it.
  void Strike(int i, Rigidbody2D* part, Vec2 point) { WeaponDuel::Strike(blade(i), part, point); }

  std::array<SwordCont*, 2> sword{};
};

void Push(PlayerDirection* pd, Vec2 d) {
  pd->direction = d;
  pd->directionJoy = d;
  pd->JoystickTouch = d != Vec2{};
  if (d != Vec2{}) pd->dirPower = d;
}

}  // namespace

TEST(SwordCycle, StartDelayArmingAndRelease) {
  Duel d;
  SwordCont* s = d.sword[0];
  ASSERT_NE(s, nullptr);
  PlayerDirection* pd = d.pd(0);
  // Pushed from the start: nothing arms during the first 99 steps...
  Push(pd, {1, 0});
  d.world.Step(99);
  EXPECT_FALSE(s->AbilityEnabled);
  // ...and it arms on the 100th.
  d.world.Step(1);
  EXPECT_TRUE(s->AbilityEnabled);
  // Back to a small non-zero push: still armed, not fired.
  Push(pd, {0.1f, 0});
  d.world.Step(3);
  EXPECT_TRUE(s->AbilityEnabled);
  EXPECT_FALSE(d.dash(0)->enabled());
  // At rest but a finger still on the stick: not fired.
  pd->direction = {};
  pd->JoystickTouch = true;
  d.world.Step(1);
  EXPECT_FALSE(d.dash(0)->enabled());
  // Finger off: fires once.
  Push(pd, {});
  d.world.Step(1);
  EXPECT_FALSE(s->AbilityEnabled);
  EXPECT_TRUE(d.dash(0)->enabled());
  const int cd = s->TimeAbilityActiveMax;
  EXPECT_GT(cd, 0);
  EXPECT_EQ(s->TimeAbilityActive, cd);
  // Bar grey while cooling down.
  EXPECT_EQ(s->sp->color, (Color{0.9f, 0.9f, 0.9f, 1}));
  // A push and release during the cooldown does nothing and leaves it unarmed.
  Push(pd, {0, 1});
  d.world.Step(5);
  Push(pd, {});
  d.world.Step(5);
  EXPECT_FALSE(s->AbilityEnabled);
  EXPECT_EQ(s->TimeAbilityActive, cd - 10);
}

TEST(SwordCycle, ArmingThresholdAndCooldownLength) {
  Duel d;
  SwordCont* s = d.sword[0];
  PlayerDirection* pd = d.pd(0);
  d.world.Step(100);
  // Squared length 0.19 never arms; 0.2 does.
  Push(pd, {std::sqrt(0.19f), 0});
  d.world.Step(5);
  EXPECT_FALSE(s->AbilityEnabled);
  Push(pd, {0.2f, 0.4f});
  d.world.Step(1);
  EXPECT_TRUE(s->AbilityEnabled);
  Push(pd, {});
  d.world.Step(1);  // fired on this step (k)
  const int cd = s->TimeAbilityActiveMax;
  // Cannot arm before k + cd; arms on k + cd, with the ready colour back.
  Push(pd, {1, 0});
  d.world.Step(cd - 1);
  EXPECT_FALSE(s->AbilityEnabled);
  EXPECT_NE(s->sp->color, s->colTeamIndic->Colors[0]);
  d.world.Step(1);
  EXPECT_TRUE(s->AbilityEnabled);
  EXPECT_EQ(s->sp->color, s->colTeamIndic->Colors[0]);
  // Full bar when ready.
  EXPECT_NEAR(s->sp->transform()->localScale().y, kSwordBar.fullScaleY, 1e-4f);
}

TEST(SwordCycle, DashDrivesTheBladeAlongTheAim) {
  Duel d;
  SwordCont* s = d.sword[0];
  PlayerDirection* pd = d.pd(0);
  d.world.Step(100);
  Push(pd, {0, 1});
  d.world.Step(1);
  Push(pd, {});
  d.world.Step(1);
  SwordDash* dash = d.dash(0);
  ASSERT_TRUE(dash->enabled());
  EXPECT_EQ(dash->PowerHit, (Vec2{0, 1}));
  // The trail is built on first use, bound to the holder's side.
  GameObject* flow = dash->Flow.get();
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(flow->activeSelf());
  float y0 = dash->rbSword->position().y;
  float c0 = d.pd(0)->corpsR->position().y;
  d.world.Step(4);
  // Upward along the aim (the fighter drags behind, so not the full speed).
  EXPECT_GT(dash->rbSword->position().y - y0, 0.5f);
  // It ends after the running time and hides the trail; the cooldown goes on.
  d.world.Step(s->weapData->ActiveDuration[0]);
  // The fighter is dragged up after the blade.
  EXPECT_GT(d.pd(0)->corpsR->position().y - c0, 2.f);
  EXPECT_FALSE(dash->enabled());
  EXPECT_FALSE(flow->activeSelf());
  EXPECT_GT(s->TimeAbilityActive, 0);
}

TEST(SwordCycle, RefusedWeaponLeavesNothingBehind) {
  Duel d;
  PlayerDirection* pd = d.pd(0);
  // A second sword for the same hand goes, without touching the holder or binding itself.
  GameObject* w = Instantiate("Sword", {}, 0, pd->gameObject()->transform());
  auto* second = w->GetComponent<SwordCont>();
  second->InitWeapon(pd->mainsR[0], 0, pd, 3, 0);
  EXPECT_TRUE(w->destroyed());
  EXPECT_EQ(second->playDir, nullptr);
  EXPECT_EQ(second->hj->connectedBody(), nullptr);
  EXPECT_EQ(second->colWeap[0]->collision.get(), nullptr);
  EXPECT_EQ(w->layer(), Layers::kWeapon[0]);
  EXPECT_TRUE(pd->main1eq);
  EXPECT_FALSE(pd->main2eq);
  // The first sword still holds the hand and keeps working.
  EXPECT_EQ(d.sword[0]->hj->connectedBody(), pd->mainsR[0]);
  d.world.Step(5);
  EXPECT_FALSE(d.sword[0]->gameObject()->destroyed());
}

TEST(SwordTeams, LayersAndColoursOfTeamsZeroAndTwo) {
  Duel d(0, 2);
  d.world.Step(1);
  for (int i = 0; i < 2; ++i) {
    const int t = d.team[i];
    SwordCont* s = d.sword[i];
    SCOPED_TRACE(t);
    EXPECT_EQ(s->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(t)]);
    EXPECT_EQ(s->numTeam, t);
    EXPECT_EQ(s->spTeam->color, s->colTeam->Colors[static_cast<size_t>(t)]);
    EXPECT_EQ(s->sp->color, s->colTeamIndic->Colors[static_cast<size_t>(t)]);
    CollisionWeapon* c = d.blade(i);
    EXPECT_EQ(c->teamEffect, t);
    EXPECT_EQ(c->PlayerBout2, d.pd(i));
    ASSERT_NE(c->impact, nullptr);
    // The push goes on the team's weapon layer and reaches every other side only.
    EXPECT_EQ(c->impact->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(t)]);
    uint32_t mask = c->impact->colliderMask();
    for (int o = 0; o < 4; ++o) {
      auto u = static_cast<size_t>(o);
      bool hits = o != t;
      EXPECT_EQ((mask >> Layers::kBody[u]) & 1u, hits ? 1u : 0u) << o;
      EXPECT_EQ((mask >> Layers::kWeapon[u]) & 1u, hits ? 1u : 0u) << o;
      EXPECT_EQ((mask >> Layers::kWeaponAbility[u]) & 1u, hits ? 1u : 0u) << o;
    }
    // Burst particles in the side's colour.
    ASSERT_NE(c->ls, nullptr);
    Color side;
    ASSERT_TRUE(CollisionWeapon::SideColor(t, side));
    EXPECT_EQ(c->ls->startColor, side);
  }
  EXPECT_EQ(d.blade(0)->ls->startColor, (Color{0, 1, 1}));
  EXPECT_EQ(d.blade(1)->ls->startColor, (Color{0, 1, 0}));
  // The dash trail takes the holder's colour.
  PlayerDirection* pd = d.pd(1);
  d.world.Step(100);
  Push(pd, {1, 0});
  d.world.Step(1);
  Push(pd, {});
  d.world.Step(1);
  auto* trail = d.dash(1)->Flow->GetComponent<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->startColor, d.sword[1]->colTeamIndic->Colors[2]);
}

TEST(SwordStrike, DamageByPartFactorAndRepeatDelay) {
  Duel d;
  ASSERT_NE(d.hp[1], nullptr);
  d.world.manager()->damageMult = 2;
  d.Isolate(0);
  d.world.Step(1);
  CollisionWeapon* c = d.blade(0);
  PlayerDirection* foe = d.pd(1);
  struct Case {
    Rigidbody2D* part;
    float factor;
  };
  const Case cases[] = {{foe->tete, 0.83f}, {foe->corpsR, 0.5f}, {foe->mainsR[1], 0.66f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.part->gameObject()->name);
    d.hp[1]->Hp = 1;
    d.world.Step(12);  // both delays spent
    d.Strike(0, k.part, k.part->position());
    EXPECT_NEAR(d.hp[1]->Hp, 1 - c->DAMAGE * k.factor * 2, 1e-5f);
  }
  // A second hit 5 steps later deals nothing; 6 steps later it does (without knock-back).
  d.hp[1]->Hp = 1;
  d.world.Step(12);
  Rigidbody2D* chest = foe->corpsR;
  d.Strike(0, chest, chest->position());
  float after1 = d.hp[1]->Hp;
  d.world.Step(5);
  d.Strike(0, chest, chest->position());
  EXPECT_FLOAT_EQ(d.hp[1]->Hp, after1);
  d.world.Step(1);
  d.Strike(0, chest, chest->position());
  EXPECT_NEAR(d.hp[1]->Hp, after1 - c->DAMAGE * 0.5f * 2, 1e-5f);
  EXPECT_GE(c->TimeReCollision, 0);  // the counters were not reset by the second hit
  EXPECT_EQ(c->TimeCollision, -1);
}

TEST(SwordStrike, PartsWithoutFighterAndOtherTags) {
  Duel d;
  d.Isolate(0);
  d.world.Step(12);
  // A body-layer part with no health above it: pushed, never damaged, no crash.
  GameObject* part = d.world.engine().scene().CreateGameObject("Stray");
  part->tag = Tags::kLimb;
  part->SetLayer(Layers::kBody[1]);
  auto* rb = part->AddComponent<Rigidbody2D>();
  part->AddComponent<eng::BoxCollider2D>();
  d.world.Step(1);
  ASSERT_NE(d.hp[1], nullptr);
  float before = d.hp[1]->Hp;
  d.Strike(0, rb, rb->position() + Vec2{0.2f, 0});
  EXPECT_EQ(d.hp[1]->Hp, before);
  EXPECT_EQ(d.blade(0)->CorpsDeAutreStick, nullptr);
  // The ground takes no damage and causes no knock-back, but the counters are reset.
  d.world.Step(12);
  Rigidbody2D* none = nullptr;
  Collision2D g;
  g.collider = d.world.floor()->GetComponent<Collider2D>();
  g.rigidbody = none;
  g.gameObject = d.world.floor();
  g.contacts.push_back({{0, 0}, {0, 1}, 0});
  d.blade(0)->OnCollisionEnter2D(g);
  EXPECT_EQ(d.blade(0)->TimeCollision, kCollisionWeapon.damageRepeat);
}

TEST(SwordStrike, ClashStunsTheArm) {
  Duel d;
  d.Isolate(0);
  d.world.Step(12);
  // Blade moving with squared speed 400: strength 200, the arm is stunned by 100.
  Rigidbody2D* mine = d.blade(0)->Membre;
  mine->SetVelocity({20, 0});
  Rigidbody2D* theirs = d.sword[1]->GetComponent<Rigidbody2D>();
  Collision2D c;
  c.collider = theirs->GetComponent<Collider2D>();
  c.rigidbody = theirs;
  c.gameObject = theirs->gameObject();
  c.contacts.push_back({theirs->position(), {0, 1}, 0});
  d.blade(0)->OnCollisionEnter2D(c);
  EXPECT_FLOAT_EQ(d.pd(0)->stunBras, 100);
  EXPECT_EQ(d.blade(0)->rbAutreCollider, theirs);
  // A stunned arm does not follow the stick for a while.
  d.world.Step(3);
  EXPECT_GT(d.pd(0)->stunBras, 1);
}

TEST(SwordStrike, BurstPushesOpponentsOnly) {
  Duel d(0, 1, 1.6f);
  d.world.Step(30);
  PlayerDirection* own = d.pd(0);
  PlayerDirection* foe = d.pd(1);
  // A strike between the two fighters shows the burst there.
  Vec2 p = (own->corpsR->position() + foe->corpsR->position()) * 0.5f;
  Vec2 ownV = own->corpsR->velocity(), foeV = foe->corpsR->velocity();
  d.Strike(0, foe->corpsR, p);
  GameObject* burst = d.blade(0)->collision.get();
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->activeSelf());
  d.world.Step(3);
  // The foe is pushed away from the burst, the holder is not pushed towards its own side.
  float foeAway = (foe->corpsR->velocity() - foeV).x * (foe->corpsR->position().x > p.x ? 1.f : -1.f);
  float ownAway = (own->corpsR->velocity() - ownV).x * (own->corpsR->position().x > p.x ? 1.f : -1.f);
  EXPECT_GT(foeAway, 1.f);
  EXPECT_LT(ownAway, 0.5f);
  // It hides itself after a few steps.
  d.world.Step(kImpactBurst.life);
  EXPECT_FALSE(burst->activeSelf());
}

TEST(SwordStrike, RepeatedStrikesKill) {
  Duel d;
  ASSERT_NE(d.hp[1], nullptr);
  d.Isolate(0);
  d.world.Step(12);
  int hits = 0;
  while (!d.hp[1]->death && hits < 100) {
    d.Strike(0, d.pd(1)->tete, d.pd(1)->tete->position());
    ++hits;
    d.world.Step(12);
  }
  EXPECT_TRUE(d.hp[1]->death);
  EXPECT_LE(d.hp[1]->Hp, 0);
  EXPECT_EQ(hits, static_cast<int>(std::ceil(1 / (d.blade(0)->DAMAGE * 0.83f) - 1e-4f)));
}

TEST(SwordStrike, BladesMeetingInPlayStunAnArm) {
  // Two fighters close together swing their blades into each other's: the clash goes through
  // the physics (weapon layers of different sides collide) and stuns an arm.
  Duel d(0, 1, 2.2f);
  d.world.Step(20);
  float stun = 0;
  for (int step = 0; step < 400 && stun <= 1; ++step) {
    float phase = static_cast<float>(step % 30) / 30.f;
    float y = phase < 0.5f ? 1 - 4 * phase : 4 * phase - 3;
    Push(d.pd(0), Vec2{1, y}.normalized());
    Push(d.pd(1), Vec2{-1, -y}.normalized());
    d.world.Step(1);
    stun = std::max(d.pd(0)->stunBras, d.pd(1)->stunBras);
  }
  EXPECT_GT(stun, 1);
}
