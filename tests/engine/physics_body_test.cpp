// Rigidbody2D: body types, simulation, mass, drag, moves, teleports, constraints.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {

TEST_F(PhysicsTest, BodyTypesSwitchAtRunTime) {
  GameObject* a = Crate({0, 10});
  auto* rb = a->GetComponent<Rigidbody2D>();
  Step(10);
  // dynamic: falls under gravity
  EXPECT_LT(rb->position().y, 9.9f);
  EXPECT_LT(a->transform()->position().y, 9.9f);
  // kinematic: keeps its velocity, no gravity
  rb->SetBodyType(BodyType::Kinematic);
  rb->SetVelocity({1, 0});
  float y = rb->position().y;
  Step(50);
  EXPECT_NEAR(rb->position().y, y, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
  // static: does not move at all
  rb->SetBodyType(BodyType::Static);
  Vec2 p = rb->position();
  Step(10);
  EXPECT_EQ(rb->position(), p);
  // back to dynamic: falls again
  rb->SetBodyType(BodyType::Dynamic);
  Step(10);
  EXPECT_LT(rb->position().y, p.y - 0.1f);
}

TEST_F(PhysicsTest, NotSimulatedBodyLeavesTheWorld) {
  Floor();
  GameObject* a = Crate({0, 3});
  auto* rb = a->GetComponent<Rigidbody2D>();
  auto* probe = a->AddComponent<ContactProbe>();
  Step(100);
  EXPECT_EQ(probe->enter, 1);
  // off: no exit yet delivered until the step, no fall, no queries
  rb->SetSimulated(false);
  Vec2 p = rb->position();
  Step(10);
  EXPECT_EQ(probe->exit, 1);
  EXPECT_EQ(rb->position(), p);
  EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr);
  // on again: lands where it was
  rb->SetSimulated(true);
  Step(5);
  EXPECT_EQ(probe->enter, 2);
  EXPECT_EQ(Physics2D::OverlapPoint(rb->position())->gameObject(), a);
}

TEST_F(PhysicsTest, ExplicitMassSurvivesRebuilds) {
  GameObject* a = Crate({0, 5}, {1, 1});
  auto* rb = a->GetComponent<Rigidbody2D>();
  // default mass is 1 whatever the size
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  rb->SetMass(3);
  EXPECT_NEAR(rb->body()->GetMass(), 3, 1e-5f);
  // resize, rescale, add a collider, change type: still 3
  a->GetComponent<BoxCollider2D>()->SetSize({2, 3});
  Step();
  EXPECT_NEAR(rb->body()->GetMass(), 3, 1e-5f);
  a->transform()->SetLocalScale({2, 2, 1});
  Step();
  EXPECT_NEAR(rb->body()->GetMass(), 3, 1e-5f);
  a->AddComponent<CircleCollider2D>()->SetRadius(2);
  Step();
  EXPECT_NEAR(rb->body()->GetMass(), 3, 1e-5f);
  rb->SetBodyType(BodyType::Kinematic);
  rb->SetBodyType(BodyType::Dynamic);
  EXPECT_NEAR(rb->body()->GetMass(), 3, 1e-5f);
  EXPECT_GT(rb->inertia(), 0);
  // auto mass follows the area
  rb->SetUseAutoMass(true);
  EXPECT_GT(rb->mass(), 3.5f);
}

TEST_F(PhysicsTest, DragAndGravityScale) {
  GameObject* a = Crate({0, 0});
  auto* rb = a->GetComponent<Rigidbody2D>();
  // gravity scale 0: floats
  rb->SetGravityScale(0);
  rb->SetVelocity({10, 0});
  Step(10);
  EXPECT_NEAR(rb->position().y, 0, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 10, 1e-4f);
  // drag divides velocity by (1 + dt * drag) each step
  rb->SetDrag(5);
  Step();
  EXPECT_NEAR(rb->velocity().x, 10 / (1 + Dt() * 5), 1e-3f);
  // gravity scale 2: twice the fall speed gain
  rb->SetDrag(0);
  rb->SetVelocity({0, 0});
  rb->SetGravityScale(2);
  Step();
  EXPECT_NEAR(rb->velocity().y, -9.81f * 2 * Dt(), 1e-3f);
}

TEST_F(PhysicsTest, ForcesImpulsesAndTorque) {
  GameObject* a = Crate({0, 0});
  auto* rb = a->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(2);
  // impulse: at once
  rb->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
  // force: over the step
  rb->SetVelocity({});
  rb->AddForce({100, 0});
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6f);
  Step();
  EXPECT_NEAR(rb->velocity().x, 100 / 2.f * Dt(), 1e-4f);
  // relative force follows the body's rotation
  rb->SetVelocity({});
  rb->SetRotation(90);
  rb->AddRelativeForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-5f);
  // off-centre impulse spins it
  rb->SetVelocity({});
  rb->AddForceAtPosition({0, 1}, rb->worldCenterOfMass() + Vec2{1, 0}, ForceMode2D::Impulse);
  EXPECT_GT(rb->angularVelocity(), 0);
  // angular impulse in degrees per second
  rb->SetAngularVelocity(0);
  rb->SetVelocity({});
  rb->AddTorque(rb->inertia(), ForceMode2D::Impulse);
  EXPECT_NEAR(rb->angularVelocity(), 57.29578f, 1e-2f);
  // point velocity
  EXPECT_NEAR(rb->GetPointVelocity(rb->worldCenterOfMass() + Vec2{1, 0}).y, 1, 1e-4f);
}

TEST_F(PhysicsTest, MovePositionReachesTargetAndKeepsVelocity) {
  struct Case {
    BodyType type;
    const char* name;
  };
  for (Case c : {Case{BodyType::Dynamic, "dynamic"}, Case{BodyType::Kinematic, "kinematic"}}) {
    SCOPED_TRACE(c.name);
    GameObject* a = Crate({0, 20});
    auto* rb = a->GetComponent<Rigidbody2D>();
    rb->SetBodyType(c.type);
    rb->SetVelocity({3, 0});
    // the last request of the step wins
    rb->MovePosition({5, 20});
    rb->MovePosition({1, 21});
    Step();
    EXPECT_NEAR(rb->position().x, 1, 1e-4f);
    EXPECT_NEAR(rb->position().y, 21, 1e-4f);
    EXPECT_NEAR(a->transform()->position().x, 1, 1e-4f);
    // afterwards the velocity from before the move
    EXPECT_NEAR(rb->velocity().x, 3, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
    // rotation move
    rb->MoveRotation(30);
    Step();
    EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3f);
    Destroy(a);
  }
  // static body: moved too
  GameObject* s = Crate({0, 0});
  auto* srb = s->GetComponent<Rigidbody2D>();
  srb->SetBodyType(BodyType::Static);
  srb->MovePosition({2, 2});
  Step();
  EXPECT_NEAR(srb->position().x, 2, 1e-5f);
  // beyond Box2D's per-step travel: still reached
  GameObject* f = Crate({0, 50});
  auto* frb = f->GetComponent<Rigidbody2D>();
  frb->MovePosition({30, 50});
  Step();
  EXPECT_NEAR(frb->position().x, 30, 1e-4f);
}

TEST_F(PhysicsTest, MovePositionStillCollides) {
  Wall({3, 0}, {1, 4});
  GameObject* a = Crate({0, 0});
  auto* rb = a->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  for (int i = 0; i < 30; ++i) {
    rb->MovePosition(rb->position() + Vec2{0.2f, 0});
    Step();
  }
  // blocked by the wall at x = 2.5 minus half the crate
  EXPECT_LT(rb->position().x, 2.05f);
}

// Moves that take a body nowhere (held where it is, pressed into a wall) let it fall asleep,
// and it stays put; a free move keeps it awake; the wall gone, the pressed body moves on.
TEST_F(PhysicsTest, MovesThatGetNowhereLetTheBodySleep) {
  struct Case {
    const char* name;
    Vec2 perStep;
    bool wall;
    bool sleeps;
  } cases[] = {{"held", {0, 0}, false, true}, {"pressed", {0.1f, 0}, true, true}, {"free", {0.1f, 0}, false, false}};
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    y += 20;
    GameObject* wall = c.wall ? Wall({1.5f, y}, {1, 4}) : nullptr;
    GameObject* a = Crate({0, y});
    auto* rb = a->GetComponent<Rigidbody2D>();
    for (int i = 0; i < 100; ++i) {
      rb->MovePosition(rb->position() + c.perStep);
      Step();
    }
    EXPECT_EQ(rb->IsAwake(), !c.sleeps);
    EXPECT_NEAR(rb->position().y, y, 1e-3f);
    EXPECT_NEAR(rb->position().x, c.wall ? 0.5f : c.perStep.x * 100, 0.02f);
    if (!wall) continue;
    Destroy(wall);
    for (int i = 0; i < 10; ++i) {
      rb->MovePosition(rb->position() + c.perStep);
      Step();
    }
    EXPECT_TRUE(rb->IsAwake());
    EXPECT_NEAR(rb->position().x, 1.5f, 0.02f);
  }
}

TEST_F(PhysicsTest, TeleportIsImmediate) {
  GameObject* a = Crate({0, 0});
  auto* rb = a->GetComponent<Rigidbody2D>();
  rb->SetPosition({4, 5});
  EXPECT_EQ(rb->position(), (Vec2{4, 5}));
  EXPECT_EQ(a->transform()->position().xy(), (Vec2{4, 5}));
  rb->SetRotation(45);
  EXPECT_NEAR(a->transform()->eulerZ(), 45, 1e-4f);
  EXPECT_EQ(Physics2D::OverlapPoint({4, 5})->gameObject(), a);
  // moving the transform teleports the body before the next step
  a->transform()->SetPosition(Vec2{-3, 1});
  rb->SetGravityScale(0);
  Step();
  EXPECT_NEAR(rb->position().x, -3, 1e-5f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxesButStillCollide) {
  Floor();
  // a ramp pushes sideways what lands on it
  GameObject* ramp = Object("Ramp", {0, 1});
  ramp->AddComponent<PolygonCollider2D>()->SetPoints({{-3, -0.5f}, {3, -0.5f}, {-3, 2.5f}});
  struct Case {
    RigidbodyConstraints2D c;
    const char* name;
  };
  for (Case k : {Case{RigidbodyConstraints2D::FreezePositionX, "x"},
                 Case{RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, "x+rot"}}) {
    SCOPED_TRACE(k.name);
    GameObject* a = Crate({-1, 5}, {0.5f, 0.5f});
    auto* rb = a->GetComponent<Rigidbody2D>();
    auto* probe = a->AddComponent<ContactProbe>();
    rb->SetConstraints(k.c);
    Step(100);
    // held on x, free on y, and it landed on the ramp
    EXPECT_NEAR(rb->position().x, -1, 1e-4f);
    EXPECT_LT(rb->position().y, 4);
    EXPECT_GE(probe->enter, 1);
    if (rb->freezeRotation()) {
      EXPECT_NEAR(rb->rotation(), 0, 1e-4f);
    }
    Destroy(a);
    Step();
  }
  // frozen on y: never falls; a crate dropped on it rests on it
  GameObject* shelf = Crate({8, 3}, {2, 0.5f});
  auto* srb = shelf->GetComponent<Rigidbody2D>();
  srb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  GameObject* top = Crate({8, 5}, {0.5f, 0.5f});
  auto* tprobe = top->AddComponent<ContactProbe>();
  Step(100);
  EXPECT_NEAR(srb->position().y, 3, 1e-4f);
  EXPECT_NEAR(srb->position().x, 8, 1e-4f);
  EXPECT_NEAR(srb->rotation(), 0, 1e-4f);
  EXPECT_EQ(tprobe->enter, 1);
  EXPECT_NEAR(top->transform()->position().y, 3.5f, 0.05f);
  // unfreeze: falls to the floor
  srb->SetConstraints(RigidbodyConstraints2D::None);
  Step(100);
  EXPECT_LT(srb->position().y, 1);
}

TEST_F(PhysicsTest, NonFiniteInputsAreIgnored) {
  GameObject* a = Crate({0, 0});
  auto* rb = a->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 2});
  rb->SetVelocity({NAN, 0});
  rb->SetPosition({INFINITY, 0});
  rb->AddForce({NAN, NAN}, ForceMode2D::Impulse);
  rb->MovePosition({0, NAN});
  rb->SetMass(NAN);
  rb->SetMass(-1);
  EXPECT_EQ(rb->velocity(), (Vec2{1, 2}));
  EXPECT_EQ(rb->position(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  Step();
  EXPECT_TRUE(IsFinite(rb->position()));
}

TEST_F(PhysicsTest, InactiveObjectLeavesTheSimulation) {
  Floor();
  GameObject* a = Crate({0, 5});
  auto* rb = a->GetComponent<Rigidbody2D>();
  a->SetActive(false);
  Step(20);
  EXPECT_NEAR(rb->position().y, 5, 1e-5f);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
  EXPECT_EQ(world().bodyCount(), 0);
  a->SetActive(true);
  EXPECT_EQ(world().bodyCount(), 1);
  Step(20);
  EXPECT_LT(rb->position().y, 5);
  // created inactive, activated later
  GameObject* b = Object("Late", {3, 5});
  b->SetActive(false);
  b->AddComponent<Rigidbody2D>();
  b->AddComponent<CircleCollider2D>();
  Step(5);
  b->SetActive(true);
  Step(20);
  EXPECT_LT(b->transform()->position().y, 5);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, NonFiniteTransformsStayOutOfBox2D) {
  GameObject* a = Crate({0, 0});
  GameObject* w = Wall({5, 0}, {1, 1});
  // a broken transform: the body stays where it was, the static shape goes
  a->transform()->SetPosition(Vec3{NAN, 0, 0});
  w->transform()->SetLocalScale({INFINITY, 1, 1});
  Step(3);
  EXPECT_TRUE(IsFinite(a->GetComponent<Rigidbody2D>()->position()));
  EXPECT_FALSE(w->GetComponent<Collider2D>()->inWorld());
  // repaired: back in the world
  a->transform()->SetPosition(Vec2{1, 1});
  w->transform()->SetLocalScale({1, 1, 1});
  Step();
  EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->position().x, 1, 1e-4f);
  EXPECT_TRUE(w->GetComponent<Collider2D>()->inWorld());
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, FreezePositionYHoldsHeightOnly) {
  Wall({6, 5}, {1, 4});
  GameObject* a = Crate({0, 5}, {0.5f, 0.5f});
  auto* rb = a->GetComponent<Rigidbody2D>();
  auto* probe = a->AddComponent<ContactProbe>();
  rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  rb->SetVelocity({4, 0});
  Step(100);
  // no fall, slid along x until the wall stopped it
  EXPECT_NEAR(rb->position().y, 5, 1e-4f);
  EXPECT_NEAR(rb->position().x, 5.25f, 0.05f);
  EXPECT_EQ(probe->enter, 1);
  // teleported: held at the new height
  rb->SetPosition({0, 8});
  Step(20);
  EXPECT_NEAR(rb->position().y, 8, 1e-4f);
}

}  // namespace physics_test

namespace physics_test {

TEST_F(PhysicsTest, BulletFlagStopsAFastShotAtAThinMovingPlate) {
  // A shot covering 1.8 units a step against a plate 0.1 thick: only the bullet flag's
  // continuous pass sees the plate; set before or after the body exists.
  struct Case {
    bool bullet, setAfterAwake, hits;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bullet " << c.bullet << " after " << c.setAfterAwake);
    engine.reset();
    engine = std::make_unique<Engine>();
    GameObject* plate = Crate({3, 0}, {0.1f, 2});
    plate->GetComponent<Rigidbody2D>()->SetMass(100);
    plate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* shot = Object("Shot", {0, 0});
    auto* rb = shot->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    if (!c.setAfterAwake) rb->SetBullet(c.bullet);
    shot->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
    if (c.setAfterAwake) rb->SetBullet(c.bullet);
    EXPECT_EQ(rb->isBullet(), c.bullet);
    auto* probe = shot->AddComponent<ContactProbe>();
    rb->SetVelocity({90, 0});
    Step(5);
    EXPECT_EQ(probe->enter > 0, c.hits);
    EXPECT_EQ(rb->position().x < 3, c.hits);
  }
}


// A kinematic platform that follows its transform carries a crate standing on it and has a
// velocity during the step; one that is teleported slides out from under the crate.
TEST_F(PhysicsTest, KinematicFollowingItsTransformCarriesWhatStandsOnIt) {
  for (bool follows : {true, false}) {
    SCOPED_TRACE(follows);
    GameObject* plat = Object("Platform", {0, 0});
    auto* prb = plat->AddComponent<Rigidbody2D>();
    prb->SetBodyType(BodyType::Kinematic);
    prb->SetFollowsTransform(follows);
    plat->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    GameObject* crate = Crate({0, 1});
    crate->GetComponent<BoxCollider2D>()->SetFriction(1);
    plat->GetComponent<BoxCollider2D>()->SetFriction(1);
    Step(30);  // the crate settles
    float x0 = crate->transform()->position().x;
    // 0.05 units a step to the right, as a tween would set it, for 60 steps (3 units).
    for (int i = 1; i <= 60; ++i) {
      plat->transform()->SetPosition(Vec2{0.05f * static_cast<float>(i), 0});
      Step();
      EXPECT_NEAR(prb->position().x, 0.05f * static_cast<float>(i), 1e-4f);
      if (follows && i == 30) EXPECT_NEAR(prb->velocity().x, 0, 1e-4f);  // still between steps
    }
    float moved = crate->transform()->position().x - x0;
    if (follows) EXPECT_GT(moved, 2.5f);  // friction takes a few steps to catch up
    else EXPECT_LT(moved, 0.5f);
    // A turn follows too, and SetPosition still teleports.
    plat->transform()->SetEulerZ(10);
    Step();
    EXPECT_NEAR(prb->rotation(), 10, 1e-3f);
    prb->SetPosition({-20, 0});
    Step();
    EXPECT_NEAR(prb->position().x, -20, 1e-4f);
    Destroy(plat);
    Destroy(crate);
    Step();
  }
}

}  // namespace physics_test
