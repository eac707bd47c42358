// Joints: hinge limits and motor read back, joints dying with their bodies, the other kinds.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {

TEST_F(PhysicsTest, HingeLimitsAndMotorReadBack) {
  // a bar hinged to the world at its left end, hanging by gravity
  GameObject* bar = Object("Bar", {1, 5});
  auto* rb = bar->AddComponent<Rigidbody2D>();
  bar->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
  auto* hinge = bar->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-1, 0});
  EXPECT_TRUE(hinge->inWorld());
  EXPECT_EQ(hinge->connectedAnchor(), (Vec2{0, 5}));
  // limits hold the swing: turning the bar down (clockwise) grows the joint angle
  hinge->SetLimits({-10, 30});
  hinge->SetUseLimits(true);
  Step(100);
  EXPECT_NEAR(hinge->jointAngle(), 30, 1.5f);
  EXPECT_NEAR(rb->rotation(), -30, 1.5f);
  EXPECT_NEAR(hinge->limits().max, 30, 1e-6f);
  // the pivot stays put
  Vec2 tip = bar->transform()->TransformPoint({-1, 0});
  EXPECT_NEAR(tip.x, 0, 0.02f);
  EXPECT_NEAR(tip.y, 5, 0.02f);
  // motor: drives the speed (deg/s) against gravity, limits off
  hinge->SetUseLimits(false);
  hinge->SetMotor({-90, 100000});
  hinge->SetUseMotor(true);
  Step(10);
  EXPECT_NEAR(hinge->jointSpeed(), -90, 1);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1);
  EXPECT_TRUE(hinge->useMotor());
  // disabled component: no joint, the bar falls away
  hinge->SetEnabled(false);
  EXPECT_FALSE(hinge->inWorld());
  Step(30);
  EXPECT_LT(bar->transform()->position().y, 4);
  hinge->SetEnabled(true);
  EXPECT_TRUE(hinge->inWorld());
}

TEST_F(PhysicsTest, HingeBetweenBodiesAndReconnect) {
  GameObject* a = Crate({0, 5});
  GameObject* b = Crate({1, 5});
  GameObject* c = Crate({-1, 5});
  auto* rbA = a->GetComponent<Rigidbody2D>();
  rbA->SetBodyType(BodyType::Static);
  auto* hinge = b->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-0.5f, 0});
  hinge->SetConnectedBody(rbA);
  EXPECT_EQ(hinge->connectedAnchor(), (Vec2{0.5f, 0}));
  Step(50);
  EXPECT_LT(b->transform()->position().y, 5);
  EXPECT_NEAR(b->transform()->TransformPoint({-0.5f, 0}).x, 0.5f, 0.02f);
  // reconnect to another body: the joint is remade on it
  hinge->SetConnectedBody(c->GetComponent<Rigidbody2D>());
  ASSERT_NE(hinge->joint(), nullptr);
  EXPECT_EQ(hinge->joint()->GetBodyB(), c->GetComponent<Rigidbody2D>()->body());
  // moving the anchor remakes it too
  hinge->SetAnchor({0, 0});
  EXPECT_NEAR(static_cast<b2RevoluteJoint*>(hinge->joint())->GetLocalAnchorA().x, 0, 1e-5f);
  Step(30);
  EXPECT_EQ(world().jointCount(), 1);
}

TEST_F(PhysicsTest, JointGoesWithItsBody) {
  GameObject* a = Crate({0, 5});
  GameObject* b = Crate({1, 5});
  auto* hinge = b->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(a->GetComponent<Rigidbody2D>());
  Ref<HingeJoint2D> ref(hinge);
  Step();
  EXPECT_EQ(world().jointCount(), 1);
  // the connected body's object is destroyed: the joint reads as gone
  Destroy(a);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world().jointCount(), 0);
  Step(5);
  // own body destroyed (object kept): joint gone too
  GameObject* c = Crate({3, 5});
  auto* h2 = c->AddComponent<FixedJoint2D>();
  Ref<FixedJoint2D> ref2(h2);
  Step();
  EXPECT_TRUE(ref2);
  Destroy(c->GetComponent<Rigidbody2D>());
  EXPECT_FALSE(ref2);
  Step(2);
  // a joint set up but not yet built whose body goes
  GameObject* d = Crate({6, 5});
  GameObject* e = Object("E", {7, 5});
  e->SetActive(false);
  e->AddComponent<Rigidbody2D>();
  auto* h3 = e->AddComponent<DistanceJoint2D>();
  h3->SetConnectedBody(d->GetComponent<Rigidbody2D>());
  Ref<DistanceJoint2D> ref3(h3);
  Destroy(d);
  e->SetActive(true);
  Step(2);
  EXPECT_FALSE(ref3);
}

TEST_F(PhysicsTest, DistanceSpringFixedAndTargetJoints) {
  // distance: rigid rod to the world
  GameObject* a = Crate({3, 5}, {0.2f, 0.2f});
  auto* dj = a->AddComponent<DistanceJoint2D>();
  dj->SetConnectedAnchor({0, 5});
  Step(60);
  EXPECT_NEAR(Vec2::Distance(a->transform()->position().xy(), {0, 5}), 3, 0.05f);
  EXPECT_NEAR(dj->distance(), 3, 1e-4f);
  // rope: shorter is free
  dj->SetMaxDistanceOnly(true);
  dj->SetDistance(4);
  Step(60);
  EXPECT_LT(Vec2::Distance(a->transform()->position().xy(), {0, 5}), 4.05f);
  // min/max range
  dj->SetLimits(1, 2);
  Step(100);
  float d = Vec2::Distance(a->transform()->position().xy(), {0, 5});
  EXPECT_GT(d, 0.95f);
  EXPECT_LT(d, 2.05f);
  // spring: sags below its rest length under gravity, then settles
  GameObject* s = Crate({10, 4}, {0.2f, 0.2f});
  auto* sj = s->AddComponent<SpringJoint2D>();
  sj->SetConnectedAnchor({10, 5});
  sj->SetFrequency(2);
  sj->SetDampingRatio(1);
  Step(200);
  EXPECT_LT(s->transform()->position().y, 4 - 0.02f);
  EXPECT_NEAR(s->transform()->position().x, 10, 0.02f);
  // fixed: welded to the world, does not fall or turn
  GameObject* f = Crate({20, 5});
  f->AddComponent<FixedJoint2D>();
  Step(60);
  EXPECT_NEAR(f->transform()->position().y, 5, 0.02f);
  // target: pulled to a point
  GameObject* t = Crate({30, 5}, {0.2f, 0.2f});
  auto* tj = t->AddComponent<TargetJoint2D>();
  tj->SetTarget({32, 6});
  Step(150);
  EXPECT_NEAR(t->transform()->position().x, 32, 0.1f);
  EXPECT_NEAR(t->transform()->position().y, 6, 0.1f);
}

}  // namespace physics_test
