// The world as a whole: determinism, callbacks that destroy, scene reloads, re-parenting.
#include <cmath>

#include "physics_fixture.h"
#include "devscenes/PhysicsDemo.h"

namespace physics_test {

namespace {
std::vector<Vec2> RunDemo(uint64_t seed, int steps) {
  Engine e;
  game::BuildPhysicsDemo(e.scene(), seed);
  for (int i = 0; i < steps; ++i) e.StepOnce();
  std::vector<Vec2> out;
  for (auto* rb : e.scene().FindObjectsOfType<Rigidbody2D>()) out.push_back(rb->position());
  return out;
}

// Destroys whatever it touches first.
class Smasher : public Component {
 public:
  int enters = 0;
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++enters;
    Destroy(c.gameObject);
  }
};
}  // namespace

TEST(PhysicsWorldTest, SameSeedSameRun) {
  auto a = RunDemo(3, 120);
  auto b = RunDemo(3, 120);
  auto c = RunDemo(4, 120);
  ASSERT_EQ(a.size(), 150u);
  // bit for bit the same with the same seed
  EXPECT_EQ(a, b);
  // another seed jitters the stack differently
  EXPECT_NE(a, c);
}

TEST_F(PhysicsTest, CallbacksMayDestroyWhatTheyTouch) {
  GameObject* floor = Floor();
  auto* fprobe = floor->AddComponent<ContactProbe>();
  // three crates landing on a smasher in the same step, and one later
  GameObject* s = Crate({0, 1}, {6, 1});
  s->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
  auto* smash = s->AddComponent<Smasher>();
  for (float x : {-2.f, 0.f, 2.f}) Crate({x, 2.2f}, {0.5f, 0.5f});
  Crate({0, 6}, {0.5f, 0.5f});
  Step(120);
  EXPECT_EQ(smash->enters, 4);
  EXPECT_EQ(scene().FindObjectsOfType<Rigidbody2D>().size(), 1u);  // the smasher
  EXPECT_EQ(fprobe->enter, 0);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 3}, 2.4f).size(), 1u);
}

TEST_F(PhysicsTest, SceneReloadLeavesNothingBehind) {
  Engine::RegisterScene(91, "physics-reload", [](Scene& s) {
    GameObject* f = s.CreateGameObject("Floor");
    f->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    GameObject* c = s.CreateGameObject("Crate");
    c->transform()->SetPosition(Vec2{0, 0.99f});
    c->AddComponent<Rigidbody2D>();
    c->AddComponent<BoxCollider2D>();
    c->AddComponent<ContactProbe>();
    GameObject* j = s.CreateGameObject("Pendulum");
    j->transform()->SetPosition(Vec2{5, 5});
    j->AddComponent<Rigidbody2D>();
    j->AddComponent<CircleCollider2D>();
    j->AddComponent<HingeJoint2D>()->SetConnectedAnchor({5, 7});
  });
  for (int round = 0; round < 3; ++round) {
    engine->LoadScene("physics-reload");
    engine->ApplyPendingLoad();
    Step(20);
    EXPECT_EQ(world().bodyCount(), 2);
    EXPECT_EQ(world().jointCount(), 1);
    EXPECT_EQ(world().world().GetBodyCount(), 4);  // plus the static and anchor bodies
    EXPECT_EQ(FindObjectOfType<ContactProbe>()->enter, 1);
  }
}

TEST_F(PhysicsTest, ReparentedColliderMovesToTheNewBody) {
  GameObject* a = Crate({0, 10});
  GameObject* b = Crate({5, 10});
  GameObject* part = Object("Part", {0, 11}, 0, a->transform());
  auto* c = part->AddComponent<CircleCollider2D>();
  c->SetRadius(0.2f);
  EXPECT_EQ(c->attachedRigidbody(), a->GetComponent<Rigidbody2D>());
  part->transform()->SetParent(b->transform());
  Step();
  EXPECT_EQ(c->attachedRigidbody(), b->GetComponent<Rigidbody2D>());
  EXPECT_EQ(b->GetComponent<Rigidbody2D>()->attachedColliders().size(), 2u);
  EXPECT_EQ(a->GetComponent<Rigidbody2D>()->attachedColliders().size(), 1u);
  part->transform()->SetParent(nullptr);
  Step();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  EXPECT_TRUE(c->inWorld());
}

}  // namespace physics_test

namespace physics_test {

TEST(PhysicsWorldTest, DemoStackStandsAndChainSwings) {
  Engine e;
  game::BuildPhysicsDemo(e.scene(), 1);
  for (int i = 0; i < 300; ++i) e.StepOnce();
  float top = -1e9f, lowestLink = 1e9f;
  for (GameObject* g : e.scene().RootObjects()) {
    float y = g->transform()->position().y;
    if (g->name == "Box") top = std::max(top, y);
    if (g->name == "Link") lowestLink = std::min(lowestLink, y);
  }
  // ten boxes of 0.5 still stacked; the chain fell from its horizontal start
  EXPECT_GT(top, 4.5f);
  EXPECT_LT(lowestLink, 10);
  EXPECT_EQ(PhysicsWorld::Get().jointCount(), 50);
}

TEST_F(PhysicsTest, MaterialsAndColliderEnabled) {
  Floor();
  // bounciness: a bouncy ball comes back up, a dead one stays down
  GameObject* bouncy = Ball({-5, 3});
  bouncy->GetComponent<Collider2D>()->SetBounciness(0.9f);
  GameObject* dead = Ball({5, 3});
  float peakAfter = 0;
  bool landed = false;
  for (int i = 0; i < 150; ++i) {
    Step();
    float y = bouncy->transform()->position().y;
    if (y < 0.6f) landed = true;
    if (landed) peakAfter = std::max(peakAfter, y);
  }
  EXPECT_GT(peakAfter, 2);
  EXPECT_LT(dead->transform()->position().y, 0.6f);
  // friction: on a slope, a frictionless crate slides, a grippy one stays
  GameObject* ramp = Object("Ramp", {0, 10});
  ramp->transform()->SetEulerZ(20);
  ramp->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  GameObject* slick = Crate(ramp->transform()->TransformPoint({0, 0.76f}), {0.5f, 0.5f});
  slick->transform()->SetEulerZ(20);
  slick->GetComponent<Collider2D>()->SetFriction(0);
  GameObject* grip = Crate(ramp->transform()->TransformPoint({3, 0.76f}), {0.5f, 0.5f});
  grip->transform()->SetEulerZ(20);
  grip->GetComponent<Collider2D>()->SetFriction(1);
  Vec2 gripStart = grip->transform()->position().xy();
  Step(50);
  EXPECT_LT(slick->transform()->position().x, -1);
  EXPECT_LT(Vec2::Distance(grip->transform()->position().xy(), gripStart), 0.05f);
  // a disabled collider leaves the world: the crate falls through the floor
  GameObject* c = Crate({10, 0.5f});
  Step(10);
  Physics2D::OverlapPoint({10, -0.5f})->SetEnabled(false);
  Step(60);
  EXPECT_LT(c->transform()->position().y, -2);
}

}  // namespace physics_test
