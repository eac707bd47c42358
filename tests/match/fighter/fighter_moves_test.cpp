// Jump, drop and energy shield, driven by the stick as a person or a bot writes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/BouclierAbility.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerAbility.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::FighterWorldOptions;

namespace {

// Holds the stick up until the fighter jumps; returns the steps it took, or -1.
int HoldUpUntilJump(FighterWorld& w, PlayerDirection* pd, int maxSteps) {
  auto* ability = pd->GetComponent<PlayerAbility>();
  FighterWorld::SetStick(pd, {0, 1});
  for (int i = 1; i <= maxSteps; ++i) {
    w.Step();
    if (ability->delay) return i;  // set by the jump for 0.1 s
  }
  return -1;
}

}  // namespace

TEST(FighterMoves, JumpsAfterTheChargeAndLandsStanding) {
  // A whole setting, and one that is not a whole number of steps.
  for (float setting : {30.f, 30.5f}) {
    FighterWorld w;
    PlayerDirection* pd = w.fighter();
    w.manager()->jumpTime = setting;
    w.Step(200);  // past the free jumps of the match start
    const float y0 = pd->AvanceCorps->position().y;
    const int took = HoldUpUntilJump(w, pd, 150);
    ASSERT_GT(took, 0) << "setting " << setting;
    EXPECT_GE(took, static_cast<int>(std::ceil(setting))) << setting;
    FighterWorld::SetStick(pd, {});
    float top = y0;
    for (int i = 0; i < 60; ++i) {
      w.Step();
      top = std::max(top, pd->AvanceCorps->position().y);
    }
    std::printf("jump (setting %.1f): after %d steps held, rose %.2f units\n", setting, took, top - y0);
    EXPECT_GT(top - y0, 1.5f);
    w.Step(100);
    EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
    EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);
  }
}

TEST(FighterMoves, DropsWithTheStickDownAndStandsOnRelease) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(100);
  const float standing = FighterWorld::TorsoHeight(pd);
  FighterWorld::SetStick(pd, {0, -1});
  for (int i = 0; i < 100 && !pd->GoDown; ++i) w.Step();
  ASSERT_TRUE(pd->GoDown);
  w.Step(50);
  EXPECT_TRUE(pd->GoDown);  // stays down while held
  const float dropped = FighterWorld::TorsoHeight(pd);
  EXPECT_LT(dropped, standing - 0.5f);
  FighterWorld::SetStick(pd, {});
  w.Step();
  EXPECT_TRUE(pd->GoUp);  // up in the next step
  w.Step(100);
  std::printf("drop: torso height standing %.2f, dropped %.2f, again %.2f\n", standing, dropped,
              FighterWorld::TorsoHeight(pd));
  EXPECT_GT(FighterWorld::TorsoHeight(pd), standing - 0.3f);
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
}

TEST(FighterMoves, DropThresholds) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(100);
  struct Case {
    float stickY;
    int colTime;
    bool down;
  } cases[] = {
      {-0.75f, 90, false},  // exactly at the threshold: no drop
      {-0.76f, 80, false},  // too long after a foot contact change
      {-0.76f, 81, true},   // just within
      {-0.5f, 90, false},   // released above the threshold: up again
  };
  for (const Case& c : cases) {
    pd->directionJoy = {0, c.stickY};
    pd->direction = {0, -1};
    pd->ColTime = c.colTime + 0;
    pd->FixedUpdate();
    EXPECT_EQ(pd->GoDown, c.down) << c.stickY << " " << c.colTime;
  }
  // A second drop within 2 s changes the stance without a push.
  EXPECT_TRUE(pd->GoDownTime);
  const Vec2 v = pd->tete->velocity();
  pd->setStanding(false);
  EXPECT_EQ(pd->tete->velocity(), v);
}

TEST(FighterMoves, EnergyShieldRisesInsteadOfDropping) {
  FighterWorldOptions o;
  o.energyShield = true;
  FighterWorld w(o);
  PlayerDirection* pd = w.fighter();
  auto* ability = pd->GetComponent<PlayerAbility>();
  ASSERT_NE(ability->Shield, nullptr);
  w.Step(150);
  EXPECT_FALSE(ability->Shield->activeSelf());
  FighterWorld::SetStick(pd, {0, -1});
  int rose = -1;
  for (int i = 1; i <= 200 && rose < 0; ++i) {
    pd->ColTime = std::max(pd->ColTime, 60);  // keep the fighter near a foot contact change
    w.Step();
    if (ability->Shield->activeSelf()) rose = i;
  }
  ASSERT_GT(rose, 0);
  EXPECT_EQ(rose, 45);
  EXPECT_FALSE(pd->GoDown);  // the gesture is the shield's
  const Vec2 at = ability->Shield->transform()->position().xy();
  EXPECT_LT(Vec2::Distance(at, pd->RelativeCorpsPoint->position()), 1.f);
  FighterWorld::SetStick(pd, {});
  w.Step(30);
  auto* bubble = ability->Shield->GetComponent<BouclierAbility>();
  EXPECT_TRUE(bubble->reachMaxSize);
  EXPECT_GT(ability->Shield->transform()->localScale().x, 4.f);
  // Raised after more than 100 steps down: a life of trunc(140 / 1.4) steps.
  int life = 30;  // steps it has been up, counting the one that takes it down
  while (ability->Shield->activeSelf() && life < 300) {
    w.Step();
    ++life;
  }
  EXPECT_EQ(life, 100);
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
}

TEST(FighterMoves, StickThresholdsOfTheCharges) {
  FighterWorldOptions o;
  o.energyShield = true;
  FighterWorld w(o);
  PlayerDirection* pd = w.fighter();
  auto* ability = pd->GetComponent<PlayerAbility>();
  w.Step(200);
  struct Case {
    float y;
    bool jumpCharges, shieldCharges;
  } cases[] = {
      {0.7f, false, false},    // exactly 0.7: both reset
      {0.71f, true, false},    // the jump charges
      {-0.8f, false, false},   // exactly -0.8: both reset
      {-0.81f, false, true},   // the shield charges
  };
  for (const Case& c : cases) {
    ability->jumpTime = 0;
    ability->shieldTime = 0;
    ability->stop = true;
    pd->ColTime = 90;
    pd->direction = {0, c.y};
    ability->FixedUpdate();
    EXPECT_EQ(ability->jumpTime > 0, c.jumpCharges) << c.y;
    EXPECT_EQ(ability->shieldTime > 0, c.shieldCharges) << c.y;
  }
  // Long after the last foot contact change the jump does not start charging.
  ability->jumpTime = 0;
  pd->ColTime = 25;
  pd->direction = {0, 1};
  ability->FixedUpdate();
  EXPECT_EQ(ability->jumpTime, 0.f);
}
