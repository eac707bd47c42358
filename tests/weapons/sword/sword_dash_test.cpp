#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"
#include "weapons/sword/SwordCont.h"
#include "match/combat/SwordDash.h"

using namespace game;

// A loose sword (no hand, no gravity): the dash alone moves it.
TEST(SwordDash, SpeedAlongTheAimOfTheMoment) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  GameObject* holderGo = engine.scene().CreateGameObject("holder");
  auto* holder = holderGo->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* sword = Instantiate("Sword");
  ASSERT_NE(sword, nullptr);
  auto* dash = sword->GetComponent<SwordDash>();
  auto* rb = sword->GetComponent<Rigidbody2D>();
  sword->GetComponent<HingeJoint2D>()->SetEnabled(false);  // unfastened: not pinned to the world
  engine.StepOnce();
  const float perStep = dash->speedDash * Time::fixedDeltaTime();
  struct Case {
    Vec2 aim;
    float fraction;
  };
  // A full-length aim moves it speedDash × step per step; a shorter one proportionally less.
  for (const Case& c : {Case{{1, 0}, 1.f}, Case{{0, -0.5f}, 0.5f}}) {
    holder->dirPower = c.aim;
    dash->activated(10, holder, 0, 0);
    Vec2 p0 = rb->position();
    engine.StepOnce();
    engine.StepOnce();
    // Later stick moves do not steer it.
    holder->dirPower = {-1, 0};
    engine.StepOnce();
    Vec2 moved = rb->position() - p0;
    EXPECT_NEAR(moved.magnitude(), 3 * perStep * c.fraction, 1e-3f);
    EXPECT_NEAR(Vec2::Dot(moved.normalized(), c.aim.normalized()), 1, 1e-4f);
    engine.StepOnce();
    engine.StepOnce();
    for (int i = 0; i < 10; ++i) engine.StepOnce();
    EXPECT_FALSE(dash->enabled());
  }
}

// A cooldown shorter than the running time: fired again while the first dash runs, the
// second start restarts the time and takes the new aim.
TEST(SwordDash, RefiredWhileRunning) {
  testsupport::FighterWorld world;
  PlayerDirection* pd = world.fighter(0);
  GameObject* w = Instantiate("Sword", {}, 0, pd->gameObject()->transform());
  auto* s = w->GetComponent<SwordCont>();
  s->weapData = std::make_shared<WeaponData>(WeaponData{{40}, {10}, {Color::white()}});
  s->InitWeapon(pd->mainsR[0], 0, pd, 0, 0);
  auto* dash = w->GetComponent<SwordDash>();
  world.Step(100);
  auto fire = [&](Vec2 aim) {
    testsupport::FighterWorld::SetStick(pd, aim);
    world.Step(1);
    testsupport::FighterWorld::SetStick(pd, {});
    world.Step(1);
  };
  fire({1, 0});
  ASSERT_TRUE(dash->enabled());
  world.Step(10);
  int left = dash->time;
  EXPECT_LT(left, 40);
  fire({0, 1});
  EXPECT_TRUE(dash->enabled());
  EXPECT_EQ(dash->PowerHit, (Vec2{0, 1}));
  EXPECT_GT(dash->time, left);
  EXPECT_EQ(dash->time, 40);  // the dash steps before its controller
}
