// The fighter's body on flat ground: standing, walking, recovering from a shove, balance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

TEST(FighterBody, StandsUprightForTenSeconds) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  const float x0 = FighterWorld::X(pd);
  float worst = 0;
  for (int i = 0; i < 500; ++i) {
    w.Step();
    if (i >= 10) worst = std::max(worst, FighterWorld::TorsoLean(pd));
  }
  std::printf("stand: worst torso lean %.1f deg, drift %.2f units, torso height %.2f\n", worst,
              FighterWorld::X(pd) - x0, FighterWorld::TorsoHeight(pd));
  EXPECT_LT(worst, 15.f);
  EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);  // on its feet, not lying
  EXPECT_LT(std::fabs(FighterWorld::X(pd) - x0), 1.5f);
}

TEST(FighterBody, WalksBothWaysWithAlternatingLegs) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(50);
  for (float side : {1.f, -1.f}) {
    const float x0 = FighterWorld::X(pd);
    int flips[2] = {0, 0};
    int last[2] = {pd->jambes[0]->state, pd->jambes[1]->state};
    int opposite = 0;
    float worst = 0;
    FighterWorld::SetStick(pd, {side, 0});
    const int steps = 150;  // 3 s
    for (int i = 0; i < steps; ++i) {
      w.Step();
      for (int l = 0; l < 2; ++l) {
        if (pd->jambes[l]->state != last[l]) ++flips[l];
        last[l] = pd->jambes[l]->state;
      }
      if (pd->jambes[0]->direction != pd->jambes[1]->direction) ++opposite;
      worst = std::max(worst, FighterWorld::TorsoLean(pd));
    }
    const float pace = (FighterWorld::X(pd) - x0) / (steps * 0.02f);
    std::printf("walk %s: %.2f units/s, leg flips %d and %d, legs opposite %d%% of steps, worst lean %.1f deg\n",
                side > 0 ? "right" : "left", pace, flips[0], flips[1], opposite * 100 / steps, worst);
    EXPECT_GT(pace * side, 3.f);
    EXPECT_LT(pace * side, 9.f);
    // each leg reverses again and again, and mostly against the other
    EXPECT_GE(flips[0], 4);
    EXPECT_GE(flips[1], 4);
    EXPECT_GT(opposite, steps * 3 / 4);
    EXPECT_LT(worst, 45.f);
    FighterWorld::SetStick(pd, {});
    w.Step(75);
  }
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
}

TEST(FighterBody, RecoversFromAHardShove) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(50);
  pd->corpsR->AddForce({250, 0}, ForceMode2D::Impulse);
  pd->tete->AddForce({100, 0}, ForceMode2D::Impulse);
  float worst = 0;
  int upright = -1;
  for (int i = 0; i < 100; ++i) {  // 2 s
    w.Step();
    float lean = std::fabs(FighterWorld::Lean(pd->corpsR));
    worst = std::max(worst, lean);
    if (worst > 60 && upright < 0 && lean < 15) upright = i + 1;
  }
  std::printf("shove: tipped to %.1f deg, upright again after %d steps\n", worst, upright);
  EXPECT_GT(worst, 60.f);
  ASSERT_GT(upright, 0);
  w.Step(25);
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
  EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);
}

TEST(FighterBody, BalanceTurnsBackTheShortWay) {
  struct Case {
    float lean, expected;
  } cases[] = {
      {0, 0},             // upright: no correction
      {90, -3535.53f},    // on its side: about 3536 deg/s back
      {-10, 435.78f},     // leaning right a little
      {350, 435.78f},     // the same lean read unwrapped: still the short way
      {190, 4980.98f},    // just past upside down, leaning left: keeps turning left
      {-190, -4980.98f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Equilibre::CorrectionFor(c.lean), c.expected, 0.1f) << c.lean;
}

// A part nearly upside down is turned back by the whole correction in one step (about 100
// degrees at 170 of lean), not by the 90 that one physics step can turn a body.
TEST(FighterBody, BalanceTurnsFullyEvenPastBox2dsTurnLimit) {
  for (float lean : {170.f, -170.f, 60.f}) {
    SCOPED_TRACE(lean);
    eng::Engine engine;
    Physics2D::SetGravity({0, 0});
    GameObject* go = engine.scene().CreateGameObject("Chest");
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<eng::BoxCollider2D>()->SetSize({0.4f, 1});
    rb->SetRotation(lean);
    auto* eq = go->AddComponent<Equilibre>();
    engine.StepOnce();  // measures the lean; turns by the default 50 deg/s
    const float before = Mathf::WrapAngle(rb->rotation());
    // The correction measured on the first step (at the starting lean) is applied on the second.
    const float expected = Equilibre::CorrectionFor(lean) * Time::fixedDeltaTime();
    engine.StepOnce();
    EXPECT_NEAR(Mathf::WrapAngle(rb->rotation() - before), Mathf::WrapAngle(expected), 0.5f);
    EXPECT_NEAR(rb->angularVelocity(), 0.f, 1e-3f);  // a turn, not a spin left behind
    (void)eq;
  }
}

TEST(FighterBody, ExtraFallForceGrowsWhileAirborne) {
  for (bool gravity : {true, false}) {
    testsupport::FighterWorldOptions o;
    o.spawnY = 200;  // far above the floor: no foot contact for a long while
    o.gravity = gravity;
    FighterWorld w(o);
    PlayerDirection* pd = w.fighter();
    w.Step(10);
    EXPECT_EQ(pd->DirectionHaut, 0.f);
    // 0.3 more each airborne step, from nothing for a fighter that never touched the ground
    EXPECT_NEAR(pd->GravityForce, gravity ? 3.f : 0.f, 1e-4f);
    // a foot contact change starts the ground timer: 1 for 100 steps, the ground force back
    pd->ColTime = 100;
    w.Step(1);
    EXPECT_EQ(pd->DirectionHaut, 1.f);
    EXPECT_NEAR(pd->GravityForce, gravity ? 9.81f : 0.f, 1e-4f);
    w.Step(99);
    EXPECT_EQ(pd->DirectionHaut, 1.f);
    w.Step(1);
    EXPECT_EQ(pd->DirectionHaut, 0.f);
    w.Step(1);
    EXPECT_NEAR(pd->GravityForce, gravity ? 10.11f : 0.f, 1e-4f);
  }
}

TEST(FighterBody, StickSetsTheKneeRange) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(5);
  struct Case {
    float x;
    float lo1, hi1, lo2, hi2;  // knee limits of the first leg (phase 1) and the second (phase 2)
  } cases[] = {
      {0.5f, 0, 90, 0, 90},     // pushed right: knees bend forward
      {-0.5f, -90, 0, -90, 0},  // pushed left
      {0.05f, -90, 0, -90, 0},  // barely off-centre counts as left
      {0, -40, 0, 0, 40},       // released: each leg's rest range
  };
  Jambe* leg1 = pd->jambes[0];
  Jambe* leg2 = pd->jambes[1];
  for (const Case& c : cases) {
    leg1->state = 1;
    leg2->state = 2;
    pd->direction = {c.x, 0};
    leg1->FixedUpdate();
    leg2->FixedUpdate();
    auto l1 = leg1->pied->GetComponent<HingeJoint2D>()->limits();
    auto l2 = leg2->pied->GetComponent<HingeJoint2D>()->limits();
    EXPECT_EQ(l1.min, c.lo1) << c.x;
    EXPECT_EQ(l1.max, c.hi1) << c.x;
    EXPECT_EQ(l2.min, c.lo2) << c.x;
    EXPECT_EQ(l2.max, c.hi2) << c.x;
  }
}

TEST(FighterBody, StandsUpAgainAfterAStun) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(50);
  pd->CharData->stunAct(1.5f);
  pd->corpsR->AddForce({120, 0}, ForceMode2D::Impulse);
  w.Step(60);
  const float limp = FighterWorld::TorsoHeight(pd);
  EXPECT_FALSE(pd->isActiveAndEnabled());  // its moves are off meanwhile
  w.Step(165);  // the stun ends after 15 of these
  std::printf("stun: torso height while stunned %.2f, 3 s after it %.2f, lean %.1f deg\n", limp,
              FighterWorld::TorsoHeight(pd), FighterWorld::TorsoLean(pd));
  EXPECT_TRUE(pd->isActiveAndEnabled());
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
  EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);
}
