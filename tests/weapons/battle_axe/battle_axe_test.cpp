#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/battle_axe/BatteAxeHit.h"
#include "weapons/battle_axe/BattleAxeLaunch.h"
#include "weapons/battle_axe/BattleAxeWind.h"
#include "weapons/battle_axe/BattleAxedCont.h"
#include "weapons/battle_axe/windEffect.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

enum Power { kLunge = 0, kThrow = 1, kWind = 2 };

// One battle axe fighter (team `team`), its foe unarmed and far away unless placed closer.
struct AxeDuel : testsupport::WeaponDuel {
  explicit AxeDuel(int team = 0, float spacing = 30.f, std::string foe = "")
      : WeaponDuel({.prefabs = {"BattleAxe", foe}, .teams = {team, 1}, .spacing = spacing}) {
    axe = weaponAs<BattleAxedCont>(0);
  }
  template <typename T> T* power() const { return axe->GetComponent<T>(); }
  Rigidbody2D* hand() const { return pd(0)->mainsR[0]; }
  // Fires power `p` along `aim` once the weapon is ready: push one step, release on the next.
  void Fire(Power p, Vec2 aim) {
    axe->AbilityActive = p;
    FighterWorld::SetStick(pd(0), aim);
    Step();
    FighterWorld::SetStick(pd(0), {});
    Step();
  }

  BattleAxedCont* axe = nullptr;
};

float HeadToHand(const AxeDuel& d) { return (d.axe->Rb->position() - d.hand()->position()).magnitude(); }

}  // namespace

TEST(BattleAxeDraw, NextPowerFollowsTheTableOverManyDraws) {
  struct Case {
    int last;
    std::array<double, 3> p;  // chance of 0, 1, 2
  };
  const Case cases[] = {
      {kWind, {0.5, 0.5, 0}},                 // never the wind twice
      {kLunge, {1 / 3.0, 1 / 3.0, 1 / 3.0}},  // any (also the first draw, which starts from 0)
      {kThrow, {7 / 18.0, 7 / 18.0, 2 / 9.0}},
  };
  constexpr int kDraws = 30000;
  for (const Case& c : cases) {
    for (uint64_t seed : {1u, 77u}) {
      SCOPED_TRACE(testing::Message() << "after " << c.last << ", seed " << seed);
      Random::Global().InitState(seed);
      std::array<int, 3> n{};
      for (int i = 0; i < kDraws; ++i) {
        int p = BattleAxedCont::NextPower(c.last);
        ASSERT_GE(p, 0);
        ASSERT_LE(p, 2);
        ++n[static_cast<size_t>(p)];
      }
      for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(n[k] / double(kDraws), c.p[k], 0.012) << "power " << k;
    }
  }
}

TEST(BattleAxeDraw, CooldownEndDrawsAndShowsTheNewPower) {
  AxeDuel d;
  d.Step(1);
  for (int i = 0; i < 40; ++i) {
    // A cooldown that ends on the next step after the wind: a lunge or a throw, shown.
    d.axe->AbilityActive = kWind;
    d.axe->TimeAbilityActive = 1;
    d.Step(1);
    ASSERT_NE(d.axe->AbilityActive, kWind);
    EXPECT_EQ(d.axe->sp->color, d.axe->colSch->Colors[static_cast<size_t>(d.axe->AbilityActive)]);
  }
}

TEST(BattleAxeSetUp, HandleOnTheHandHeadOnItsEnd) {
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    AxeDuel d(team);
    BattleAxedCont* a = d.axe;
    ASSERT_NE(a, nullptr);
    // The handle swings on the hand by itself, on the side's weapon layer.
    EXPECT_EQ(a->rbManche->transform()->parent(), d.pd(0)->transform());
    EXPECT_EQ(a->rbManche->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(a->hj->connectedBody(), d.hand());
    for (Rigidbody2D* rb : {a->Rb, a->rbManche}) EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::None);
    for (teleportable* t : a->tele) EXPECT_FALSE(t->enabled());
    // The holder's burst hits hard and wide while it holds the axe.
    ASSERT_NE(a->colWeap[0]->impact, nullptr);
    EXPECT_FLOAT_EQ(a->colWeap[0]->impact->forceMagnitude, 1035.f);
    EXPECT_FLOAT_EQ(a->colWeap[0]->impact->GetComponent<CircleCollider2D>()->radius(), 1.1f);
    // Held damage from the start: the values every catch restores.
    EXPECT_FLOAT_EQ(a->colWeap[0]->DAMAGE, 0.04f);
    EXPECT_FLOAT_EQ(a->colWeap[1]->DAMAGE, 0.0075f);
    // Hanging from the hand: the grip on it, the head a handle's length below.
    d.Step(10);
    EXPECT_LT((a->rbManche->position() - d.hand()->position()).magnitude(), 0.2f);
    EXPECT_NEAR(HeadToHand(d), 2.5f, 0.3f);
    EXPECT_LT(a->Rb->position().y, d.hand()->position().y - 2.f);
    // The handle took the weapon's scale once it was out of it.
    EXPECT_EQ(a->rbManche->transform()->localScale(), a->transform()->localScale());
  }
}

TEST(BattleAxeCycle, MirrorsByTheStickSide) {
  AxeDuel d;
  BattleAxedCont* a = d.axe;
  PlayerDirection* pd = d.pd(0);
  struct Case {
    Vec2 stick;
    float side;  // the side expected afterwards
  };
  // Right, left, then straight up: up keeps the left side.
  const Case cases[] = {{{1, 0}, 1}, {{-1, 0.2f}, -1}, {{0, 1}, -1}, {{0.3f, -1}, 1}, {{0, -1}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
    FighterWorld::SetStick(pd, c.stick.normalized());
    d.Step(1);
    const bool right = c.side > 0;
    EXPECT_FLOAT_EQ(a->hj->anchor().x, c.side * a->posXHj);
    EXPECT_FLOAT_EQ(a->sp->transform()->localPosition().y, c.side * a->posSp);
    EXPECT_FLOAT_EQ(a->spSkin->transform()->localPosition().y, c.side * a->posspIndic);
    EXPECT_FLOAT_EQ(a->spManche->transform()->localPosition().y, c.side * a->mancheSpPos);
    EXPECT_EQ(a->sp->flipY, !right);
    EXPECT_EQ(a->spSkin->flipY, right);
    EXPECT_EQ(a->spManche->flipX, !right);
  }
  EXPECT_NE(a->posSp, 0.f);
}

// A loose axe with no gravity: what the lunge adds to the momentum of head and handle is the
// lunge's own force, step by step.
TEST(BatteAxeHit, PullsBackOnceThenDrivesNineteenSteps) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  auto* holder = engine.scene().CreateGameObject("holder")->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* w = Instantiate("BattleAxe", Vec3{0, 10, 0});
  ASSERT_NE(w, nullptr);
  auto* a = w->GetComponent<BattleAxedCont>();
  a->rbManche->transform()->SetParent(nullptr);
  a->hj->SetEnabled(false);  // unfastened: not pinned to the world
  auto* lunge = w->GetComponent<BatteAxeHit>();
  lunge->speedDash = 1;  // slow enough to stay under the engine's speed cap
  engine.StepOnce();
  auto momentum = [&] {
    return a->Rb->velocity() * a->Rb->mass() + a->rbManche->velocity() * a->rbManche->mass();
  };
  const Vec2 aim = Vec2{0.6f, 0.8f};
  holder->dirPower = aim;
  constexpr int kTime = 30;
  lunge->activated(kTime, holder, 0, 0);
  ASSERT_NE(lunge->Flow.get(), nullptr);
  EXPECT_FALSE(lunge->Flow->activeSelf());
  const float perStep = lunge->speedDash * Time::fixedDeltaTime() * 2;  // on handle and head
  for (int step = 1; step <= kTime; ++step) {
    SCOPED_TRACE(step);
    const Vec2 before = momentum();
    engine.StepOnce();
    const float factor = step == 1 ? -1.f : (step >= 3 && step <= 21) ? 2.5f : 0.f;
    const Vec2 gained = momentum() - before;
    EXPECT_NEAR(gained.x, aim.x * perStep * factor, 1e-3f);
    EXPECT_NEAR(gained.y, aim.y * perStep * factor, 1e-3f);
    // The burst shows where the head has got to on step 22 and goes at the end.
    EXPECT_EQ(lunge->Flow->activeSelf(), step >= 22 && step < kTime && step < 22 + 6);
    EXPECT_EQ(lunge->enabled(), step < kTime);
  }
}

TEST(BattleAxeLaunch, ThrowRecallCatchAndOneShockWave) {
  AxeDuel d;
  BattleAxedCont* a = d.axe;
  auto* toss = d.power<BattleAxeLaunch>();
  d.Step(100);
  d.Fire(kThrow, Vec2{1, 0.6f}.normalized());
  // Away: out of the hand, loose, hitting harder.
  ASSERT_TRUE(toss->Throw);
  EXPECT_FALSE(a->hj->enabled());
  EXPECT_FLOAT_EQ(a->colWeap[0]->DAMAGE, 0.155f);
  EXPECT_FLOAT_EQ(a->colWeap[1]->DAMAGE, 0.085f);
  for (teleportable* t : a->tele) EXPECT_TRUE(t->enabled());
  EXPECT_EQ(a->sp->color, Color::white());
  // Pulled back from half a second after the throw (the release step counts as the first).
  int steps = 1, waves = 0;
  bool shown = false;
  auto watch = [&] {
    const bool now = toss->Flow.get() && toss->Flow->activeSelf();
    if (now && !shown) {
      ++waves;
      EXPECT_FALSE(toss->Return) << "a shock wave on the way back";
    }
    shown = now;
  };
  while (!toss->Return && steps < 100) {
    d.Step();
    ++steps;
    watch();
  }
  EXPECT_EQ(steps, 25);
  // Caught once within reach of the hand; back in order 0.02 s later, which is due at the end
  // of the catching step.
  while (toss->Throw && steps < 600) {
    d.Step();
    ++steps;
    watch();
  }
  ASSERT_FALSE(toss->Throw) << "never caught";
  EXPECT_LT(toss->distanceReal, 20.f);
  EXPECT_FALSE(toss->enabled());
  EXPECT_TRUE(a->hj->enabled());
  EXPECT_TRUE(a->hj->useLimits());
  EXPECT_FLOAT_EQ(a->colWeap[0]->DAMAGE, 0.04f);
  EXPECT_FLOAT_EQ(a->colWeap[1]->DAMAGE, 0.0075f);
  for (teleportable* t : a->tele) EXPECT_FALSE(t->enabled());
  EXPECT_LE(waves, 1);
  // Settled back on the hand.
  d.Step(30);
  EXPECT_NEAR(HeadToHand(d), 2.5f, 0.5f);
}

TEST(BattleAxeCol, ShockWaveOnlyOnTheFirstContactOnTheWayOut) {
  AxeDuel d;
  auto* toss = d.power<BattleAxeLaunch>();
  auto* col = d.axe->GetComponent<BattleAxeCol>();
  d.Step(100);
  d.Fire(kThrow, {1, 0});
  GameObject* wave = toss->Flow.get();
  ASSERT_NE(wave, nullptr);
  Collision2D ground;
  ground.gameObject = d.world.floor();
  struct Case {
    const char* what;
    bool thrown, back, waveDone, waveUp;
    bool sets;
  };
  const Case cases[] = {
      {"out, first contact", true, false, false, false, true},
      {"on the way back", true, true, false, false, false},
      {"a second contact out", true, false, true, false, false},
      {"wave still shown", true, false, false, true, false},
      {"in the hand", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toss->Throw = c.thrown;
    toss->Return = c.back;
    toss->electricChocWave = c.waveDone;
    wave->SetActive(c.waveUp);
    wave->transform()->SetPosition(Vec3{50, 50, 0});
    col->OnCollisionEnter2D(ground);
    EXPECT_EQ(wave->activeSelf(), c.sets || c.waveUp);
    EXPECT_EQ(toss->electricChocWave, c.sets || c.waveDone);
    if (c.sets) {
      EXPECT_EQ(Vec2(wave->transform()->position()), Vec2(d.axe->transform()->position()));
    }
  }
}

TEST(BattleAxeLaunch, AwayPastItsTimeTheCooldownStaysAtFifty) {
  AxeDuel d;
  BattleAxedCont* a = d.axe;
  auto* toss = d.power<BattleAxeLaunch>();
  d.Step(100);
  d.Fire(kThrow, {1, 0});
  toss->CancelInvoke("ReturnAxe");  // kept away
  const int duration = a->weapData->ActiveDuration[kThrow];
  d.Step(duration);
  // Nothing drawn, nothing armed, however long it stays away.
  FighterWorld::SetStick(d.pd(0), {0, 1});
  for (int i = 0; i < 200; ++i) {
    d.Step();
    ASSERT_EQ(a->TimeAbilityActive, 50) << i;
  }
  EXPECT_EQ(a->AbilityActive, kThrow);
  EXPECT_FALSE(a->AbilityEnabled);
  FighterWorld::SetStick(d.pd(0), {});
  toss->ReturnAxe();
  int steps = 0;
  while (toss->Throw && steps++ < 600) d.Step();
  ASSERT_FALSE(toss->Throw);
  // Counted down from 50 from the catch: ready (and a new power shown) 50 steps later.
  d.Step(49);
  EXPECT_EQ(a->TimeAbilityActive, 1);
  d.Step(1);
  EXPECT_EQ(a->TimeAbilityActive, 0);
  EXPECT_EQ(a->sp->color, a->colSch->Colors[static_cast<size_t>(a->AbilityActive)]);
}

TEST(BattleAxeLaunch, ThrowHeldBehindAWallIsCaughtAtTheHand) {
  AxeDuel d;
  BattleAxedCont* a = d.axe;
  auto* toss = d.power<BattleAxeLaunch>();
  // A tall wall between the holder and where the axe lands.
  GameObject* wall = d.world.engine().scene().CreateGameObject("Wall");
  wall->SetLayer(Layers::kGround);
  wall->transform()->SetPosition(Vec3{9, 15, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize({1, 30});
  d.Step(100);
  d.Fire(kThrow, {1, 0});
  for (Rigidbody2D* rb : {a->Rb, a->rbManche}) {
    rb->SetPosition(rb->position() + Vec2{14, 0});
    rb->SetVelocity({});
  }
  int steps = 0;
  while (toss->Throw && steps < 25 + kBattleAxeLaunch.returnTimeout + 10) {
    d.Step();
    ++steps;
  }
  ASSERT_FALSE(toss->Throw) << "still away after " << steps << " steps";
  EXPECT_GE(steps, kBattleAxeLaunch.returnTimeout);
  d.Step(30);
  EXPECT_TRUE(a->hj->enabled());
  EXPECT_NEAR(HeadToHand(d), 2.5f, 0.6f);
  EXPECT_FLOAT_EQ(a->colWeap[0]->DAMAGE, 0.04f);
}

TEST(BattleAxeWind, GustAlongTheAimGrowsEachStepAndEndsItself) {
  AxeDuel d;
  auto* gust = d.power<BattleAxeWind>();
  d.Step(100);
  const Vec2 aim{0.6f, 0.8f};
  d.Fire(kWind, aim);
  GameObject* wind = gust->Flow.get();
  ASSERT_NE(wind, nullptr);
  ASSERT_TRUE(wind->activeSelf());
  EXPECT_NEAR(Mathf::DeltaAngle(wind->transform()->eulerZ(), Mathf::Atan2Deg(aim.y, aim.x) + gust->rotCor), 0,
              1e-3f);
  // Bound to the holder's side: it blows the other sides only.
  EXPECT_EQ(wind->layer(), Layers::kWeaponAbility[0]);
  auto* area = wind->GetComponent<AreaEffector2D>();
  auto* blow = wind->GetComponent<windEffect>();
  EXPECT_EQ((area->colliderMask() >> Layers::kBody[0]) & 1u, 0u);
  EXPECT_EQ((area->colliderMask() >> Layers::kBody[1]) & 1u, 1u);
  // Shown on the firing step with no push yet; then 1/7 more against its direction each step.
  for (int n = 0; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FLOAT_EQ(blow->windPower, static_cast<float>(n));
    EXPECT_FLOAT_EQ(area->forceMagnitude, n / -7.f);
    d.Step();
  }
  d.Step(200);
  EXPECT_FALSE(wind->activeSelf());
  EXPECT_FALSE(gust->enabled());
}

TEST(BattleAxeWind, GustPushesAFoeAlongTheAim) {
  // The foe 4 units to the right, in the gust; the same duel without a gust for comparison.
  auto foeDrift = [](bool blow) {
    AxeDuel d(0, 4.f);
    d.Step(100);
    const float x0 = FighterWorld::X(d.pd(1));
    if (blow) {
      d.pd(0)->dirPower = {1, 0};
      d.power<BattleAxeWind>()->activated(d.axe->weapData->ActiveDuration[kWind], d.pd(0), 0, 0);
    }
    d.Step(100);
    return FighterWorld::X(d.pd(1)) - x0;
  };
  EXPECT_GT(foeDrift(true), foeDrift(false) + 1.f);
}

TEST(BattleAxeLaunch, ShockWaveParalysesWithoutDroppingTheFoeThroughTheFloor) {
  // The throw's first contact sets the wave off right on a standing foe.
  AxeDuel d(0, 6.f);
  auto* toss = d.power<BattleAxeLaunch>();
  d.Step(100);
  d.Fire(kThrow, {1, 0});
  GameObject* wave = toss->Flow.get();
  ASSERT_NE(wave, nullptr);
  PlayerDirection* foe = d.pd(1);
  wave->SetActive(false);
  toss->electricChocWave = false;
  d.axe->transform()->SetPosition(foe->corpsR->transform()->position());
  d.axe->GetComponent<BattleAxeCol>()->OnCollisionEnter2D(Collision2D{});
  ASSERT_TRUE(wave->activeSelf());
  d.Step(2);
  // Paralysed: its colliders off for a moment...
  EXPECT_FALSE(foe->corpsR->GetComponent<Collider2D>()->enabled());
  // ...then back on, still standing on the floor.
  d.Step(150);
  EXPECT_TRUE(foe->corpsR->GetComponent<Collider2D>()->enabled());
  EXPECT_GT(std::min(foe->PiedsR[0]->position().y, foe->PiedsR[1]->position().y), -0.5f);
  EXPECT_GT(FighterWorld::TorsoHeight(foe), 1.f);
}
