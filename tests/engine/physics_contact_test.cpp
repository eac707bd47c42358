// Contacts: normal direction, relative velocity, receivers, stay, exits, layers and ignores.
#include <cmath>

#include "physics_fixture.h"

#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

TEST_F(PhysicsTest, ContactNormalPointsTowardsTheReceiver) {
  GameObject* floor = Floor();
  auto* fprobe = floor->AddComponent<ContactProbe>();
  GameObject* ball = Ball({0, 3});
  auto* bprobe = ball->AddComponent<ContactProbe>();
  Step(100);
  ASSERT_EQ(bprobe->enter, 1);
  ASSERT_EQ(fprobe->enter, 1);
  const Collision2D& b = bprobe->lastEnter;
  // the ball sees the floor below it: normal up, from the floor towards the ball
  EXPECT_NEAR(b.normal.y, 1, 1e-3f);
  ASSERT_FALSE(b.contacts.empty());
  EXPECT_NEAR(b.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_NEAR(b.contacts[0].point.y, 0, 0.05f);
  EXPECT_EQ(b.gameObject, floor);
  EXPECT_EQ(b.rigidbody, nullptr);
  EXPECT_EQ(b.otherCollider, ball->GetComponent<Collider2D>());
  // the floor sees the ball above it: normal down
  const Collision2D& f = fprobe->lastEnter;
  EXPECT_NEAR(f.normal.y, -1, 1e-3f);
  EXPECT_EQ(f.gameObject, ball);
  EXPECT_EQ(f.rigidbody, ball->GetComponent<Rigidbody2D>());
  // relative velocity at impact (before the solver stopped it): about sqrt(2 g h)
  float impact = std::sqrt(2 * 9.81f * 2.5f);
  EXPECT_NEAR(f.relativeVelocity.y, -impact, 0.4f);
  EXPECT_NEAR(b.relativeVelocity.y, impact, 0.4f);
}

class Disabled : public ContactProbe {};

TEST_F(PhysicsTest, ContactsReachDisabledComponentsAndTheBodyObject) {
  Floor();
  GameObject* body = Object("Body", {0, 3});
  body->AddComponent<Rigidbody2D>();
  auto* onBody = body->AddComponent<ContactProbe>();
  GameObject* foot = Object("Foot", {0, 2.5f}, 0, body->transform());
  foot->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
  auto* onFoot = foot->AddComponent<Disabled>();
  onFoot->SetEnabled(false);
  auto* offBody = body->AddComponent<Disabled>();
  offBody->SetEnabled(false);
  Step(100);
  // the collider's object, disabled, and the body's object, enabled or not
  EXPECT_EQ(onFoot->enter, 1);
  EXPECT_EQ(onBody->enter, 1);
  EXPECT_EQ(offBody->enter, 1);
  EXPECT_EQ(onBody->lastEnter.otherCollider, foot->GetComponent<Collider2D>());
}

// Types that override a single contact hook: each still gets that hook's events, whatever
// the other components of the object leave out.
class StaysOnly : public Component {
 public:
  int stays = 0;
  void OnCollisionStay2D(const Collision2D& c) override {
    ++stays;
    EXPECT_FALSE(c.contacts.empty());
  }
};
class TriggerExitsOnly : public Component {
 public:
  int exits = 0;
  void OnTriggerExit2D(Collider2D*) override { ++exits; }
};
class NoContactHooks : public Component {};

TEST_F(PhysicsTest, ASingleOverriddenContactHookStillGetsItsEvents) {
  GameObject* floor = Floor();
  floor->AddComponent<NoContactHooks>();
  auto* stays = floor->AddComponent<StaysOnly>();
  GameObject* zone = Object("Zone", {4, 0.5f});
  auto* area = zone->AddComponent<BoxCollider2D>();
  area->SetSize({1, 1});
  area->SetTrigger(true);
  zone->AddComponent<NoContactHooks>();
  auto* exits = zone->AddComponent<TriggerExitsOnly>();
  GameObject* crate = Crate({4, 0.5f});
  Step(30);
  EXPECT_GE(stays->stays, 20);
  EXPECT_EQ(exits->exits, 0);
  crate->SetActive(false);
  Step();
  EXPECT_EQ(exits->exits, 1);
}

class EntersOnly : public Component {
 public:
  int enters = 0;
  Collision2D last;
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++enters;
    last = c;
  }
};

// A pair only an enter hook listens to sends no stays, yet its enter carries the points; a
// stay hook added later on the other side gets every step's stays.
TEST_F(PhysicsTest, AnEnterHookAloneStillGetsItsPointsAndStaysStartWithAStayHook) {
  GameObject* floor = Floor();
  auto* enters = floor->AddComponent<EntersOnly>();
  GameObject* crate = Crate({0, 0.5f});
  Step(30);
  EXPECT_EQ(enters->enters, 1);
  ASSERT_FALSE(enters->last.contacts.empty());
  EXPECT_NEAR(enters->last.contacts[0].normal.y, -1, 1e-3f);  // from the crate towards the floor
  auto* stays = crate->AddComponent<StaysOnly>();
  Step(5);
  EXPECT_EQ(stays->stays, 5);
  EXPECT_EQ(enters->enters, 1);
}

// Pairs nobody hears are not followed; one that gains a listener while touching goes on as
// stays (no late enter), on the collider's object or its body's, and ends with its exit.
TEST_F(PhysicsTest, AListenerAddedToAPairAlreadyTouchingGetsStaysThenItsExit) {
  GameObject* floor = Floor();
  GameObject* crate = Crate({0, 0.5f});
  GameObject* body = Object("Body", {4, 0.6f});
  body->AddComponent<Rigidbody2D>();
  GameObject* foot = Object("Foot", {4, 0.1f}, 0, body->transform());
  foot->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
  Step(30);
  auto* onFloor = floor->AddComponent<ContactProbe>();
  auto* onBody = body->AddComponent<ContactProbe>();
  Step(5);
  EXPECT_EQ(onFloor->enter, 0);
  EXPECT_EQ(onFloor->stay, 10);  // the crate's and the foot's
  EXPECT_EQ(onBody->enter, 0);
  EXPECT_EQ(onBody->stay, 5);
  EXPECT_EQ(onBody->lastStay.otherCollider, foot->GetComponent<Collider2D>());
  Destroy(crate);
  Step();
  EXPECT_EQ(onFloor->exit, 1);
  // A crate that lands afterwards is a new pair: enter, then stays.
  Crate({-4, 2});
  Step(60);
  EXPECT_EQ(onFloor->enter, 1);
}

TEST_F(PhysicsTest, StayEveryStepAndExitOnDestroy) {
  GameObject* floor = Floor();
  auto* fprobe = floor->AddComponent<ContactProbe>();
  GameObject* a = Crate({0, 0.5f});
  Step(30);
  ASSERT_EQ(fprobe->enter, 1);
  int stays = fprobe->stay;
  Step(7);
  EXPECT_EQ(fprobe->stay, stays + 7);
  // destroyed in a frame: the floor gets its exit at the next step
  Destroy(a);
  Step();
  EXPECT_EQ(fprobe->exit, 1);
  // deactivated: exit too
  GameObject* b = Crate({3, 0.5f});
  Step(30);
  EXPECT_EQ(fprobe->enter, 2);
  b->SetActive(false);
  Step();
  EXPECT_EQ(fprobe->exit, 2);
}

TEST_F(PhysicsTest, LayerMatrixAndIgnores) {
  Floor(9);
  // default: everything collides
  GameObject* a = Crate({-5, 2}, {1, 1}, 8);
  // matrix cell off: falls through
  Physics2D::IgnoreLayerCollision(7, 9);
  GameObject* b = Crate({0, 2}, {1, 1}, 7);
  // the no-contact layer the game chose (20) collides with nothing, not even itself
  ASSERT_EQ(PhysicsWorld::NoContactLayer(), 20);
  GameObject* c = Crate({5, 2}, {1, 1}, 20);
  GameObject* c2 = Crate({5, 4}, {1, 1}, 20);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(20, 20));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(20, 0));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
  Step(60);
  EXPECT_NEAR(a->transform()->position().y, 0.5f, 0.05f);
  EXPECT_LT(b->transform()->position().y, -2);
  EXPECT_LT(c->transform()->position().y, -2);
  EXPECT_LT(c2->transform()->position().y, -2);
  // changing the layer refilters before the next step: the resting crate drops
  a->SetLayer(20);
  Step(60);
  EXPECT_LT(a->transform()->position().y, -2);
  // pair ignore
  GameObject* d = Crate({10, 2});
  Physics2D::IgnoreCollision(d->GetComponent<Collider2D>(), Physics2D::OverlapPoint({10, -0.5f}));
  Step(60);
  EXPECT_LT(d->transform()->position().y, -2);
  // and the cell back on: b's layer now lands
  Physics2D::IgnoreLayerCollision(7, 9, false);
  GameObject* e = Crate({-10, 2}, {1, 1}, 7);
  Step(60);
  EXPECT_NEAR(e->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, TouchingQueries) {
  GameObject* floor = Floor(9);
  GameObject* a = Crate({0, 0.5f}, {1, 1}, 8);
  Step(10);
  auto* ca = a->GetComponent<Collider2D>();
  auto* cf = floor->GetComponent<Collider2D>();
  EXPECT_TRUE(ca->IsTouching(cf));
  EXPECT_TRUE(ca->IsTouchingLayers(Physics2D::LayerBit(9)));
  EXPECT_FALSE(ca->IsTouchingLayers(Physics2D::LayerBit(3)));
  EXPECT_TRUE(a->GetComponent<Rigidbody2D>()->IsTouchingLayers(Physics2D::LayerBit(9)));
}

}  // namespace physics_test
