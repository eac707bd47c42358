// The rescue of a fighter stuck in the ground lifts the whole body by one offset.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/securl.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

TEST(FighterRescue, LiftsTheWholeBodyKeepingItsShape) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  w.Step(100);
  auto bodies = pd->gameObject()->GetComponentsInChildren<Rigidbody2D>();
  std::vector<Vec2> before;
  for (Rigidbody2D* rb : bodies) before.push_back(rb->position());

  // The chest has been in the ground long enough.
  auto* rescue = pd->corpsR->gameObject()->GetComponent<securl>();
  ASSERT_NE(rescue, nullptr);
  rescue->num = kSecurl.stuckScore + 1;
  rescue->FixedUpdate();
  EXPECT_TRUE(rescue->correct);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const Vec2 moved = bodies[i]->position() - before[i];
    EXPECT_NEAR(moved.x, 0, 1e-4f) << bodies[i]->gameObject()->name;
    EXPECT_NEAR(moved.y, kSecurl.lift, 1e-4f) << bodies[i]->gameObject()->name;
  }
  for (Collider2D* c : pd->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
    if (c->gameObject()->GetComponent<DestroyInTime>()) continue;  // the shield is left alone
    EXPECT_FALSE(c->enabled()) << c->gameObject()->name;
  }

  // The step after, the colliders are back.
  rescue->FixedUpdate();
  EXPECT_FALSE(rescue->correct);
  for (Collider2D* c : pd->gameObject()->GetComponentsInChildren<Collider2D>(true)) {
    EXPECT_TRUE(c->enabled()) << c->gameObject()->name;
  }
  // It lands and stands again.
  w.Step(150);
  EXPECT_LT(FighterWorld::TorsoLean(pd), 15.f);
  EXPECT_GT(FighterWorld::TorsoHeight(pd), 1.5f);
}

TEST(FighterRescue, AStandingFighterIsNeverRescued) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter();
  for (int i = 0; i < 400; ++i) {
    w.Step();
    for (securl* s : pd->gameObject()->GetComponentsInChildren<securl>()) ASSERT_FALSE(s->correct) << i;
  }
}
