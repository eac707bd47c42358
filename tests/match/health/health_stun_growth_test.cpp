/*
 * Runs timed effects on the small fighter and checks them on both sides of their end, at 50 steps
 * a second. Each test builds its own manager and fighter and takes one step before acting on them.
 */
#include "health_fixture.h"

using namespace game;

TEST_F(HealthTest, StunHoldsAndEnds) {
  Manager();
  MiniFighter f = Fighter();
  Steps(1);
  f.hp->stunAct(1.f);
  EXPECT_TRUE(f.hp->stun);
  Steps(45);
  EXPECT_FALSE(f.control->enabled());
  Steps(10);
  EXPECT_TRUE(f.control->enabled());
  EXPECT_FALSE(f.hp->stun);
  // Stuns do not stack: the first end releases both.
  f.hp->stunAct(1.f);
  // 25 + 30 steps is 1.1 s: past the first stun's end, but 0.4 s short of the second's.
  Steps(25);
  f.hp->stunAct(1.f);
  Steps(30);
  EXPECT_TRUE(f.control->enabled());
  // A fighter that dies while stunned stays stopped.
  f.hp->stunAct(0.5f);
  // Full health is 1, so this kills; the stun's 0.5 s then runs out within the 40 steps.
  f.hp->ApplyDamage(2.f);
  Steps(40);
  EXPECT_FALSE(f.control->enabled());
}

TEST_F(HealthTest, GrowthAndShrink) {
  Manager();
  MiniFighter f = Fighter();
  Steps(1);
  f.hp->Bigger();
  EXPECT_FLOAT_EQ(f.hp->damRedu, 0.8f);
  EXPECT_FLOAT_EQ(f.pd->speed, 3.f);
  for (auto* rb : f.parts) EXPECT_FLOAT_EQ(rb->transform()->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(f.weaponPart->transform()->localScale().x, 1.f);  // weapons keep their size
  // Two growths need two shrinks.
  f.hp->Bigger();
  f.hp->BiggerReverseTimer(0.5f);
  f.hp->BiggerReverseTimer(1.f);
  // 0.6 s is past the first shrink only; 25 more steps reach 1.1 s and pass the second.
  Steps(30);
  EXPECT_NEAR(f.parts[0]->transform()->localScale().x, 1.5f, 1e-5);
  Steps(25);
  EXPECT_NEAR(f.parts[0]->transform()->localScale().x, 1.f, 1e-5);
  EXPECT_NEAR(f.pd->speed, 4.f, 1e-5);
  EXPECT_FLOAT_EQ(f.hp->damRedu, 1.f);
  // A nearly immune fighter keeps its reduction.
  f.hp->damRedu = 0.05f;
  f.hp->Bigger();
  EXPECT_FLOAT_EQ(f.hp->damRedu, 0.05f);
  f.hp->BiggerReverse();
  EXPECT_FLOAT_EQ(f.hp->damRedu, 0.05f);
}

TEST_F(HealthTest, RotationLock) {
  Manager();
  MiniFighter f = Fighter();
  Steps(1);
  f.parts[1]->SetVelocity({3, 0});
  f.hp->ParalyseReverseTimer(0.5f, true);
  for (auto* rb : f.parts) EXPECT_TRUE(rb->freezeRotation());
  EXPECT_EQ(f.parts[1]->velocity(), eng::Vec2(0, 0));
  Steps(26);
  for (auto* rb : f.parts) EXPECT_EQ(rb->constraints(), eng::RigidbodyConstraints2D::None);
}
