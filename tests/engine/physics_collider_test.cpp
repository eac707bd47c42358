// Colliders: attachment to bodies, shapes, scale at run time, rebuilds without re-entering.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {

TEST_F(PhysicsTest, CollidersAttachToNearestBodyAbove) {
  GameObject* root = Object("Root", {0, 5});
  auto* rb = root->AddComponent<Rigidbody2D>();
  GameObject* mid = Object("Mid", {1, 5}, 0, root->transform());
  GameObject* leaf = Object("Leaf", {2, 5}, 0, mid->transform());
  auto* c = leaf->AddComponent<CircleCollider2D>();
  // a child's collider belongs to the body above it
  EXPECT_EQ(c->attachedRigidbody(), rb);
  // a body in between takes it over
  auto* midRb = mid->AddComponent<Rigidbody2D>();
  Step();
  EXPECT_EQ(c->attachedRigidbody(), midRb);
  EXPECT_EQ(midRb->attachedColliders().size(), 1u);
  // that body goes: back to the root's
  Destroy(midRb);
  Step();
  EXPECT_EQ(c->attachedRigidbody(), rb);
  // no body at all: static, in the world and queryable
  GameObject* lone = Object("Lone", {10, 0});
  auto* s = lone->AddComponent<BoxCollider2D>();
  EXPECT_EQ(s->attachedRigidbody(), nullptr);
  EXPECT_TRUE(s->inWorld());
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), s);
  // the child collider moves with its body
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  Step(50);
  EXPECT_NEAR(c->bounds().center().x, 3, 0.01f);
  EXPECT_NEAR(leaf->transform()->position().x, 3, 0.01f);
}

TEST_F(PhysicsTest, ShapesOffsetAndBounds) {
  // box with offset
  GameObject* a = Object("A", {0, 0});
  auto* box = a->AddComponent<BoxCollider2D>();
  box->SetSize({2, 1});
  box->SetOffset({1, 0});
  Step();
  EXPECT_NEAR(box->bounds().min.x, 0, 0.02f);
  EXPECT_NEAR(box->bounds().max.x, 2, 0.02f);
  EXPECT_TRUE(box->OverlapPoint({1.9f, 0.4f}));
  EXPECT_FALSE(box->OverlapPoint({-0.1f, 0}));
  // vertical capsule: round ends
  GameObject* b = Object("B", {10, 0});
  auto* cap = b->AddComponent<CapsuleCollider2D>();
  cap->SetSize({1, 3});
  Step();
  EXPECT_NEAR(cap->bounds().size().y, 3, 0.03f);
  EXPECT_TRUE(cap->OverlapPoint({10, 1.4f}));
  EXPECT_FALSE(cap->OverlapPoint({10.45f, 1.45f}));
  // concave polygon: the notch is empty
  GameObject* c = Object("C", {20, 0});
  auto* poly = c->AddComponent<PolygonCollider2D>();
  poly->SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  Step();
  EXPECT_TRUE(poly->OverlapPoint({20.5f, 2.5f}));
  EXPECT_TRUE(poly->OverlapPoint({22.5f, 2.5f}));
  EXPECT_FALSE(poly->OverlapPoint({21.5f, 2.5f}));
  // edge: a ball lands on it
  GameObject* d = Object("D", {40, 0});
  d->AddComponent<EdgeCollider2D>()->SetPoints({{-2, 0}, {2, 0}});
  GameObject* ball = Ball({40, 2});
  Step(100);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, CollidersFollowScale) {
  GameObject* a = Object("A", {0, 0});
  auto* box = a->AddComponent<BoxCollider2D>();
  Step();
  // scaled up at run time
  a->transform()->SetLocalScale({3, 2, 1});
  Step();
  EXPECT_NEAR(box->bounds().size().x, 3, 0.03f);
  EXPECT_NEAR(box->bounds().size().y, 2, 0.03f);
  // negative scale: the absolute value
  a->transform()->SetLocalScale({-2, 1, 1});
  Step();
  EXPECT_NEAR(box->bounds().size().x, 2, 0.03f);
  EXPECT_TRUE(box->inWorld());
  // degenerate: no fixture, no hit; back to normal: there again
  a->transform()->SetLocalScale({0, 1, 1});
  Step();
  EXPECT_FALSE(box->inWorld());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  a->transform()->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_TRUE(box->inWorld());
  // a parent's scale counts, and so does a circle's larger axis
  GameObject* p = Object("P", {10, 0});
  GameObject* k = Object("K", {10, 0}, 0, p->transform());
  auto* circle = k->AddComponent<CircleCollider2D>();
  p->transform()->SetLocalScale({1, 4, 1});
  Step();
  EXPECT_NEAR(circle->bounds().size().x, 4, 0.03f);
}

TEST_F(PhysicsTest, RescaleDoesNotRefireEnter) {
  Floor();
  GameObject* a = Crate({0, 0.5f});
  auto* probe = a->AddComponent<ContactProbe>();
  Step(20);
  ASSERT_EQ(probe->enter, 1);
  int stays = probe->stay;
  // widen and narrow (the bottom stays on the floor): every step rebuilds the fixture
  for (float s : {1.2f, 0.9f, 1.1f, 1.0f}) {
    a->transform()->SetLocalScale({s, 1, 1});
    Step();
  }
  a->GetComponent<BoxCollider2D>()->SetSize({1.5f, 1});
  Step();
  a->GetComponent<BoxCollider2D>()->SetFriction(0.9f);
  Step(5);
  EXPECT_EQ(probe->enter, 1);
  EXPECT_EQ(probe->exit, 0);
  EXPECT_EQ(probe->stay, stays + 10);
}

TEST_F(PhysicsTest, TriggersReportOverlapsOnly) {
  GameObject* zone = Object("Zone", {0, 0});
  auto* trig = zone->AddComponent<BoxCollider2D>();
  trig->SetSize({4, 4});
  trig->SetTrigger(true);
  auto* zprobe = zone->AddComponent<ContactProbe>();
  GameObject* ball = Ball({0, 5});
  auto* bprobe = ball->AddComponent<ContactProbe>();
  int steps = 0;
  while (bprobe->tExit == 0 && steps++ < 200) Step();
  // fell through: entered, stayed, left; no collision callbacks
  EXPECT_EQ(zprobe->tEnter, 1);
  EXPECT_EQ(bprobe->tEnter, 1);
  EXPECT_GT(zprobe->tStay, 3);
  EXPECT_EQ(zprobe->tExit, 1);
  EXPECT_EQ(zprobe->enter + bprobe->enter, 0);
  EXPECT_EQ(zprobe->lastTrigger, ball->GetComponent<Collider2D>());
  EXPECT_LT(ball->transform()->position().y, -2);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, MultiFixtureTriggerPairs) {
  // a concave trigger is three fixtures: one pair, one enter, and the step goes on
  GameObject* zone = Object("Zone", {0, 0});
  auto* cap = zone->AddComponent<PolygonCollider2D>();
  cap->SetPoints({{-1, -2}, {1, -2}, {1, 2}, {0, 1}, {-1, 2}});
  cap->SetTrigger(true);
  auto* probe = zone->AddComponent<ContactProbe>();
  GameObject* rod = Crate({0, 0}, {0.3f, 3});
  rod->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Step(3);
  EXPECT_EQ(probe->tEnter, 1);
  EXPECT_EQ(probe->tStay, 2);
  EXPECT_EQ(cap->fixtures().size(), 3u);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, AMovedBodilessTriggerKeepsItsFixtureWhileMovedAndSwitchedOff) {
  Floor();
  GameObject* crate = Crate({0, 0.5f});
  GameObject* zone = Object("Zone", {6, 0.5f});
  auto* area = zone->AddComponent<CircleCollider2D>();
  area->SetRadius(0.8f);
  area->SetTrigger(true);
  auto* probe = zone->AddComponent<ContactProbe>();
  Step(100);  // the crate falls asleep
  ASSERT_FALSE(crate->GetComponent<Rigidbody2D>()->IsAwake());
  // Moved onto the sleeping crate: it meets it at once.
  zone->transform()->SetPosition(Vec2{0, 0.5f});
  Step();
  EXPECT_EQ(probe->tEnter, 1);
  ASSERT_EQ(area->fixtures().size(), 1u);
  // A mark only the kept fixture carries: a rebuilt one takes the collider's friction again.
  b2Fixture* kept = area->fixtures()[0];
  kept->SetFriction(0.123f);
  int bodies = world().world().GetBodyCount();
  // Off: out of contacts and queries.
  zone->SetActive(false);
  Step();
  EXPECT_EQ(probe->tExit, 1);
  EXPECT_FALSE(area->inWorld());
  EXPECT_FALSE(area->OverlapPoint({0.7f, 0.5f}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.7f, 0.5f}, ~0u, true), nullptr);
  // Back on somewhere empty, then moved over the crate again: the same fixture all along.
  zone->SetActive(true);
  zone->transform()->SetPosition(Vec2{3, 0.5f});
  Step();
  EXPECT_EQ(probe->tEnter, 1);
  EXPECT_EQ(Physics2D::OverlapPoint({3.7f, 0.5f}, ~0u, true), area);
  zone->transform()->SetPosition(Vec2{0, 0.5f});
  Step();
  EXPECT_EQ(probe->tEnter, 2);
  ASSERT_EQ(area->fixtures().size(), 1u);
  EXPECT_FLOAT_EQ(area->fixtures()[0]->GetFriction(), 0.123f);
  EXPECT_EQ(world().world().GetBodyCount(), bodies);
  // Destroyed, its body goes with it.
  Destroy(zone);
  Step();
  EXPECT_EQ(world().world().GetBodyCount(), bodies - 1);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, AMovedBodilessColliderBackFromABodyStandsWhereItsObjectIs) {
  GameObject* block = Object("Block", {0, 5});
  auto* box = block->AddComponent<BoxCollider2D>();
  box->SetSize({1, 1});
  Step();
  block->transform()->SetPosition(Vec2{2, 5});  // its first move: a body of its own from now on
  Step();
  auto* rb = block->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Kinematic);
  Step();
  block->transform()->SetPosition(Vec2{6, 5});  // moved while on the Rigidbody2D
  Step();
  Destroy(rb);
  Step();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({6, 5}), box);
  block->transform()->SetPosition(Vec2{9, 5});
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({9, 5}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({6, 5}), nullptr);
}

}  // namespace physics_test
