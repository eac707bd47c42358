#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"
#include "weapons/dagger/DaggerCont.h"
#include "weapons/dagger/DaggerDash.h"
#include "weapons/dagger/teleportKnife.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// Records the velocities of the dagger's bodies each step, keyed by the dash's count after its
// own step. Made before the dagger, it sees them before the dash acts; after, once it has.
class VelocityProbe : public Component {
 public:
  DaggerCont* dagger = nullptr;
  DaggerDash* dash = nullptr;
  bool beforeDash = false;
  std::map<int, std::vector<Vec2>> seen;
  void FixedUpdate() override {
    if (!dash || !dash->enabled()) return;
    std::vector<Vec2>& v = seen[beforeDash ? dash->time - 1 : dash->time];
    v.clear();
    for (auto& r : dagger->rigid)
      if (Rigidbody2D* rb = r.get()) v.push_back(rb->velocity());
  }
};

struct DaggerWorld {
  explicit DaggerWorld(WeaponDataRef data = nullptr) {
    PlayerDirection* p = pd();
    before = world.engine().scene().CreateGameObject("ProbeBefore")->AddComponent<VelocityProbe>();
    dagger = WeaponKit::Give<DaggerCont>("Dagger", p, 0);
    if (data) dagger->weapData = data;
    dash = dagger->GetComponent<DaggerDash>();
    after = world.engine().scene().CreateGameObject("ProbeAfter")->AddComponent<VelocityProbe>();
    for (VelocityProbe* v : {before, after}) {
      v->dagger = dagger;
      v->dash = dash;
    }
    before->beforeDash = true;
  }
  PlayerDirection* pd() const { return world.fighter(0); }
  // Stick out along `aim`, then released.
  void Fire(Vec2 aim) {
    FighterWorld::SetStick(pd(), aim);
    world.Step(1);
    FighterWorld::SetStick(pd(), {});
    world.Step(1);
  }
  void StepUntilReady() {
    for (int i = 0; i < 400 && dagger->TimeAbilityActive > 0; ++i) world.Step(1);
  }

  FighterWorld world;
  DaggerCont* dagger = nullptr;
  DaggerDash* dash = nullptr;
  VelocityProbe* before = nullptr;
  VelocityProbe* after = nullptr;
};

}  // namespace

TEST(DaggerSetUp, HandBladeWithTheHoldersBodies) {
  DaggerWorld d;
  ASSERT_NE(d.dagger, nullptr);
  EXPECT_EQ(d.dagger->hj->connectedBody(), d.pd()->mainsR[0]);
  EXPECT_EQ(d.dagger->gameObject()->layer(), Layers::kWeapon[0]);
  PointEffector2D* push = d.dagger->colWeap[0]->impact;
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->forceMagnitude, kDaggerCont.knockForce);
  EXPECT_FLOAT_EQ(push->GetComponent<CircleCollider2D>()->radius(), kDaggerCont.knockRadius);
  // Every body under the fighter, the blade's own included.
  EXPECT_EQ(d.dagger->rigid.size(), d.pd()->gameObject()->GetComponentsInChildren<Rigidbody2D>().size());
  d.world.Step(1);
  EXPECT_EQ(d.dagger->sp->color, d.dagger->weapData->col[0]);
}

TEST(DaggerDash, SeriesOfTwoLaunchesThenALongRest) {
  // A short cooldown in the data: the rest after the series is still 200.
  DaggerWorld d(std::make_shared<WeaponData>(
      WeaponData{{22}, {30}, {Color{0.1f, 0.2f, 0.3f, 1}, Color{0.9f, 0.5f, 0.1f, 1}}}));
  const WeaponData& data = *d.dagger->weapData;
  d.world.Step(100);
  // Bodies added after set-up are not the dagger's to launch.
  GameObject* extra = d.world.engine().scene().CreateGameObject("Extra", d.pd()->gameObject()->transform());
  auto* extraRb = extra->AddComponent<Rigidbody2D>();
  extraRb->SetGravityScale(0);
  struct Case {
    Vec2 aim;
    float speed;
    int cooldownMax;
    Color between;  // shown once the cooldown is over
  };
  const Case cases[] = {{{1, 0}, 35.f, 30, data.col[1]}, {{0, 1}, 60.f, 200, data.col[0]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    d.before->seen.clear();
    d.after->seen.clear();
    // Released with the stick centred: the dash goes along the last aim.
    d.Fire(c.aim);
    ASSERT_TRUE(d.dash->enabled());
    EXPECT_EQ(d.dash->PowerHit, c.aim);
    EXPECT_EQ(d.dagger->sp->color, kDaggerCont.cooldown);
    d.world.Step(25);
    EXPECT_FALSE(d.dash->enabled());
    // At 19 steps left every body takes the aim at the dash's speed...
    ASSERT_EQ(d.after->seen.count(19), 1u);
    for (Vec2 v : d.after->seen[19]) EXPECT_NEAR((v - c.aim * c.speed).magnitude(), 0, 1e-3f);
    // ...at 10 and at 5 they are halved.
    for (int at : {10, 5}) {
      const auto& pre = d.before->seen[at];
      const auto& post = d.after->seen[at];
      ASSERT_EQ(pre.size(), post.size());
      for (size_t i = 0; i < pre.size(); ++i) EXPECT_NEAR((post[i] - pre[i] * 0.5f).magnitude(), 0, 1e-3f) << at;
    }
    EXPECT_GT((extraRb->velocity() - c.aim * c.speed).magnitude(), c.speed * 0.5f);
    EXPECT_EQ(d.dagger->TimeAbilityActiveMax, c.cooldownMax);
    if (c.cooldownMax == 200) {
      EXPECT_EQ(d.dagger->sp->color, kDaggerCont.seriesEnd);
    }
    d.StepUntilReady();
    EXPECT_EQ(d.dagger->sp->color, c.between);
    d.world.Step(30);  // settle before the next
  }
  EXPECT_EQ(d.dagger->numberOfUlt, 0);
}

TEST(DaggerDash, BodyGoneBeforeTheLaunchIsSkipped) {
  DaggerWorld d;
  // A weapon in the other hand, gone after the dagger gathered the bodies.
  auto* other = WeaponKit::Give("Sword", d.pd(), 0, WeaponSlot::SecondHand);
  ASSERT_NE(other, nullptr);
  d.dagger->rigid.clear();
  for (Rigidbody2D* rb : d.pd()->gameObject()->GetComponentsInChildren<Rigidbody2D>()) d.dagger->rigid.emplace_back(rb);
  d.world.Step(100);
  Destroy(other->gameObject());
  d.world.Step(1);
  d.Fire({1, 0});
  d.world.Step(25);
  ASSERT_EQ(d.after->seen.count(19), 1u);
  EXPECT_EQ(d.after->seen[19].size(), d.dagger->rigid.size() - 1);
}

// A loose dagger (no hand, no gravity) held by a still holder: the stick alone pushes it.
TEST(DaggerCont, BladePushDoesNotDependOnTheStepLength) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  auto* holder = engine.scene().CreateGameObject("holder")->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* w = Instantiate("Dagger");
  auto* cont = w->GetComponent<DaggerCont>();
  cont->hj->SetEnabled(false);
  cont->playDir = holder;
  for (auto* c : w->GetComponents<Collider2D>()) c->SetEnabled(false);
  Rigidbody2D* blade = cont->rbDagger;
  holder->direction = {1, 0};
  for (float dt : {0.02f, 0.01f}) {
    SCOPED_TRACE(dt);
    Time::SetFixedDeltaTime(dt);
    blade->SetVelocity({0, 0});
    blade->SetAngularVelocity(0);
    engine.StepOnce();
    // The same force over a step of either length: the same acceleration.
    EXPECT_NEAR(blade->velocity().x / dt, cont->maniment / blade->mass(), 1e-2f);
  }
  Time::SetFixedDeltaTime(0.02f);
}

TEST(DaggerCont, SelfPushOnlyBelowTheSpeedCap) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  auto* holder = engine.scene().CreateGameObject("holder")->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  auto* pelvis = engine.scene().CreateGameObject("pelvis")->AddComponent<Rigidbody2D>();
  pelvis->SetMass(4);
  holder->AvanceCorps = pelvis;
  GameObject* w = Instantiate("Dagger");
  auto* cont = w->GetComponent<DaggerCont>();
  cont->hj->SetEnabled(false);
  cont->playDir = holder;
  const float cap = kDaggerCont.selfPushMaxSpeed, dt = Time::fixedDeltaTime();
  struct Case {
    float speed;
    bool pushed;
  };
  for (Case c : {Case{2.f, true}, Case{cap - 0.1f, true}, Case{cap + 0.1f, false}, Case{20.f, false}}) {
    SCOPED_TRACE(c.speed);
    pelvis->SetVelocity({0, c.speed});
    engine.StepOnce();
    const float gain = c.pushed ? c.speed * dt / pelvis->mass() : 0.f;
    EXPECT_NEAR(pelvis->velocity().y, c.speed + gain, 1e-4f);
  }
  // Left to itself, the push that follows the motion no longer runs away with it.
  pelvis->SetVelocity({1, 0});
  for (int i = 0; i < 3000; ++i) engine.StepOnce();
  EXPECT_LT(pelvis->velocity().magnitude(), cap + 0.1f);
}

TEST(DaggerCont, SpriteFacesTheStickBeyondATenth) {
  DaggerWorld d;
  d.world.Step(100);
  struct Case {
    float x;
    bool flipped;
  };
  // Centred pushes keep the last facing.
  for (Case c : {Case{0.8f, false}, Case{-0.8f, true}, Case{0.05f, true}, Case{0.3f, false}, Case{-0.09f, false}}) {
    SCOPED_TRACE(c.x);
    d.pd()->direction = {c.x, 0.1f};
    d.pd()->JoystickTouch = true;
    d.world.Step(1);
    EXPECT_EQ(d.dagger->sp->flipX, c.flipped);
  }
}

TEST(TeleportKnife, MovesTheBodiesAtStepEightAndSendsThemOffAtFifteen) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  Scene& s = engine.scene();
  GameObject* fighter = s.CreateGameObject("fighter");
  std::vector<Rigidbody2D*> bodies;
  for (float x : {0.f, 0.5f}) {
    GameObject* part = s.CreateGameObject("part", fighter->transform());
    part->transform()->SetLocalPosition({x, 0, 0});
    bodies.push_back(part->AddComponent<Rigidbody2D>());
  }
  GameObject* corps = s.CreateGameObject("corps");
  corps->transform()->SetPosition(Vec3{3, 1, 0});
  GameObject* knifeGo = s.CreateGameObject("knife");
  knifeGo->transform()->SetPosition(Vec3{5, 2, 0});
  auto* knife = knifeGo->AddComponent<teleportKnife>();
  knife->Corps = corps;
  knife->PointToChange = fighter;
  knife->xVeloce = 11;
  knife->yVeloce = -2.2f;
  for (int i = 0; i < 7; ++i) engine.StepOnce();
  for (Rigidbody2D* rb : bodies) EXPECT_LT(rb->position().x, 1.f);
  engine.StepOnce();  // 8: halfway past the knife, away from the reference body
  EXPECT_EQ(knife->DistanceToTeleport.x, 2.f);
  EXPECT_EQ(knife->DistanceToTeleport.y, 1.f);
  for (Rigidbody2D* rb : bodies) EXPECT_NEAR((rb->position() - Vec2{6, 2.5f}).magnitude(), 0, 1e-3f);
  for (int i = 8; i < 15; ++i) engine.StepOnce();
  for (Rigidbody2D* rb : bodies) EXPECT_NEAR((rb->velocity() - Vec2{10, -2}).magnitude(), 0, 1e-3f);
  EXPECT_FALSE(knifeGo->activeSelf());
  EXPECT_EQ(knife->time, 0);
  // Shown again, it counts from the start.
  knifeGo->SetActive(true);
  engine.StepOnce();
  EXPECT_EQ(knife->time, 1);
}
