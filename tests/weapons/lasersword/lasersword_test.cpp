#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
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
#include "support/WeaponDuel.h"
#include "weapons/lasersword/LaserFlash.h"
#include "weapons/lasersword/LaserswordAbilities.h"
#include "weapons/lasersword/LaserswordCont.h"
#include "weapons/lasersword/LaserswordLaunch.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// The laser sword against an unarmed fighter, out of reach.
struct LaserDuel : testsupport::WeaponDuel {
  explicit LaserDuel(float spacing = 8.f) : WeaponDuel({.prefabs = {"LaserSword", ""}, .spacing = spacing}) {
    laser = weaponAs<LaserswordCont>(0);
    if (!laser) return;
    shots = laser->GetComponent<LaserswordAbilities>();
    toss = laser->GetComponent<LaserswordLaunch>();
  }
  PlayerDirection* holder() const { return pd(0); }
  // The next release fires power `p`.
  void FirePower(int p, Vec2 aim = {1, 0}) {
    laser->AbilityActive = p;
    world.PushAndRelease(holder(), aim);
  }
  void StepUntilReady() {
    for (int i = 0; i < 400 && laser->TimeAbilityActive > 0; ++i) Step(1);
  }
  int Shown() const {
    int n = -1, count = 0;
    for (int i = 0; i < 3; ++i)
      if (laser->Indic[static_cast<size_t>(i)]->activeSelf()) {
        n = i;
        ++count;
      }
    return count > 1 ? -2 : n;
  }
  // A contact of the thrown sword with `part`, as the physics delivers it.
  void Touch(GameObject* part) {
    Collision2D c;
    c.collider = part->GetComponent<Collider2D>();
    c.rigidbody = part->GetComponent<Rigidbody2D>();
    c.gameObject = part;
    c.contacts.push_back({Vec2(part->transform()->position()), {0, 1}, 0});
    toss->OnCollisionEnter2D(c);
  }

  LaserswordCont* laser = nullptr;
  LaserswordAbilities* shots = nullptr;
  LaserswordLaunch* toss = nullptr;
};

}  // namespace

TEST(LaserswordCycle, DrawnPowerShownFiredAndDrawnAgain) {
  LaserDuel d;
  ASSERT_NE(d.laser, nullptr);
  ASSERT_NE(d.shots, nullptr);
  ASSERT_NE(d.toss, nullptr);
  // The holder's burst push is set for the sword.
  PointEffector2D* push = d.laser->colWeap[0]->impact;
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->forceMagnitude, kLaserswordCycle.knockForce);
  EXPECT_FLOAT_EQ(push->GetComponent<CircleCollider2D>()->radius(), kLaserswordCycle.knockRadius);
  d.Step(1);
  // Exactly the drawn power's indicator shows.
  EXPECT_EQ(d.Shown(), d.laser->AbilityActive);
  d.Step(100);
  const WeaponData& data = *d.laser->weapData;
  for (int p : {1, 0, 1}) {
    SCOPED_TRACE(p);
    d.FirePower(p);
    // The power's own cooldown, the shot of that template, the blade white, no indicator.
    EXPECT_EQ(d.laser->TimeAbilityActiveMax, data.Cooldown[static_cast<size_t>(p)]);
    EXPECT_TRUE(d.shots->enabled());
    EXPECT_EQ(d.shots->numAb, p);
    EXPECT_FALSE(PooledShotAbility::IsIdle(d.shots->Bullet(p)));
    EXPECT_EQ(d.laser->sp->color, Color::white());
    EXPECT_EQ(d.Shown(), -1);
    d.StepUntilReady();
    EXPECT_EQ(d.Shown(), d.laser->AbilityActive);
  }
  // The two shots are built from their own templates.
  EXPECT_EQ(d.shots->Bullet(0)->gameObject()->name, "LaserForceShot");
  EXPECT_EQ(d.shots->Bullet(1)->gameObject()->name, "LaserBeam");
}

TEST(LaserswordCycle, StickPushesTheBladeOnlyWithoutCooldown) {
  // The same match, the same stick; only the cooldown left differs. Against a cooldown still
  // running, the blade gains the push's speed when the counter is down to 0 or below.
  float push = 0;  // the speed one step of full push gives the blade alone
  auto speedAfter = [&push](int cooldown) {
    LaserDuel d;
    const float dt = Time::fixedDeltaTime();
    push = d.laser->maniement * dt / d.laser->Rb->mass() * dt;
    d.Step(5);
    d.laser->StartGame = 1000;  // nothing arms or fires
    d.laser->TimeAbilityActive = cooldown + 1;  // counted down before the push
    FighterWorld::SetStick(d.holder(), {1, 0});
    d.Step(1);
    return d.laser->Rb->velocity().x;
  };
  const float none = speedAfter(50);
  // The hand shares the push through the hinge: most of it, not all.
  EXPECT_GT(speedAfter(0) - none, push * 0.5f);
  EXPECT_GT(speedAfter(-5) - none, push * 0.5f);
  EXPECT_NEAR(speedAfter(1) - none, 0.f, push * 0.05f);
}

// A loose sword (no gravity) thrown from a still hand 10 units away: each step it is pulled by
// (hand - sword) x a factor growing 0.01 per step, and spins by RotSpeed while far.
TEST(LaserswordThrow, PullGrowsEachStepAndItSpinsWhileFar) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  GameObject* holderGo = engine.scene().CreateGameObject("holder");
  auto* holder = holderGo->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* handGo = engine.scene().CreateGameObject("hand", holderGo->transform());
  auto* hand = handGo->AddComponent<Rigidbody2D>();
  hand->SetBodyType(BodyType::Kinematic);
  GameObject* sword = Instantiate("LaserSword", Vec3{10, 0, 0}, 0, holderGo->transform());
  auto* cont = sword->GetComponent<LaserswordCont>();
  auto* toss = sword->GetComponent<LaserswordLaunch>();
  Rigidbody2D* rb = cont->Rb;
  cont->rbAttached = hand;
  cont->hj->SetEnabled(false);  // unfastened: not pinned to the world
  engine.StepOnce();
  rb->SetPosition({10, 0});
  rb->SetRotation(0);
  holder->dirPower = {1, 0};
  toss->activated(100, holder, 2, 0);
  EXPECT_FALSE(cont->hj->enabled());
  EXPECT_EQ(rb->gravityScale(), 0.f);
  EXPECT_TRUE(toss->telep->enabled());
  const float dt = Time::fixedDeltaTime();
  EXPECT_NEAR(rb->velocity().x, toss->LaunchSpeed * kLaserswordLaunch.throwScale / rb->mass(), 1e-3f);
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const Vec2 p = rb->position(), v = rb->velocity();
    const float rot = rb->rotation();
    engine.StepOnce();
    const Vec2 expected = v + (hand->position() - p) * (0.01f * static_cast<float>(n) / rb->mass() * dt);
    EXPECT_NEAR(rb->velocity().x, expected.x, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, expected.y, 1e-3f);
    EXPECT_NEAR(toss->returnSpeed, 0.01f * static_cast<float>(n), 1e-5f);
    EXPECT_NEAR(Mathf::DeltaAngle(rot, rb->rotation()), toss->RotSpeed * dt, 1e-2f);
  }
}

TEST(LaserswordThrow, CaughtFromStep21NearTheHandOrAtItAfterATimeOut) {
  struct Case {
    const char* what;
    bool stuck;     // held far from the hand
    int caughtAt;   // steps after the throw
  };
  for (const Case& c : {Case{"dropped by the hand", false, 21}, Case{"stuck far off", true, 300}}) {
    SCOPED_TRACE(c.what);
    LaserDuel d;
    d.Step(10);
    Rigidbody2D* rb = d.laser->Rb;
    Rigidbody2D* hand = d.laser->rbAttached;
    // No aim: no push, it stays within reach.
    d.holder()->dirPower = {};
    d.toss->activated(100, d.holder(), 2, 0);
    if (c.stuck) {
      rb->SetPosition(hand->position() + Vec2{0, 20});
      rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    }
    int step = 0;
    while (d.toss->enabled() && step < 400) {
      d.Step(1);
      ++step;
    }
    EXPECT_EQ(step, c.caughtAt);
    EXPECT_TRUE(d.laser->hj->enabled());
    EXPECT_FALSE(d.toss->telep->enabled());
    EXPECT_EQ(rb->gravityScale(), kLaserswordLaunch.heldGravity);
    rb->SetConstraints(RigidbodyConstraints2D::None);
    EXPECT_LT((rb->position() - hand->position()).sqrMagnitude(), kLaserswordLaunch.catchSqr);
  }
}

TEST(LaserswordThrow, OneFighterStruckPerThrowAndAWeaponKicksItHome) {
  LaserDuel d(4.f);
  d.Step(10);
  Rigidbody2D* rb = d.laser->Rb;
  GameObject* chest = d.pd(1)->corpsR->gameObject();
  GameObject* head = d.pd(1)->tete->gameObject();
  // Held in the hand, contacts do nothing.
  const Vec2 held = rb->position();
  d.Touch(chest);
  EXPECT_FALSE(d.toss->Contact);
  EXPECT_EQ(rb->position(), held);

  d.holder()->dirPower = {1, 0};
  d.toss->activated(100, d.holder(), 2, 0);
  d.Step(3);
  // The first fighter part struck takes the sword; a second one does not.
  d.Touch(chest);
  EXPECT_TRUE(d.toss->Contact);
  EXPECT_EQ(rb->position(), Vec2(chest->transform()->position()));
  EXPECT_TRUE(d.toss->IsInvoking("removeSaber"));
  d.Touch(head);
  EXPECT_EQ(rb->position(), Vec2(chest->transform()->position()));
  // The jump back: halfway to the owner's body.
  const Vec2 before = rb->position();
  d.toss->removeSaber();
  EXPECT_EQ(rb->position(), (before + d.holder()->rb2->position()) * 0.5f);
  // A weapon kicks it home by half the pull.
  GameObject* other = Instantiate("LaserSword", Vec3{30, 5, 0});
  const Vec2 v0 = rb->velocity();
  const Vec2 kick = (d.laser->rbAttached->position() - rb->position()) * (d.toss->returnSpeed * 0.5f / rb->mass());
  d.Touch(other);
  EXPECT_NEAR((rb->velocity() - v0 - kick).magnitude(), 0.f, 1e-3f);
  // Once caught, a jump still due does not yank it out of the hand.
  for (int i = 0; i < 400 && d.toss->enabled(); ++i) d.Step(1);
  ASSERT_FALSE(d.toss->enabled());
  EXPECT_FALSE(d.toss->IsInvoking("removeSaber"));
  d.Step(1);
  const Vec2 inHand = rb->position();
  d.toss->removeSaber();
  EXPECT_EQ(rb->position(), inHand);
}

TEST(LaserswordShots, ShotAlongTheAimTakenBackWhenFiredAgain) {
  LaserDuel d;
  d.Step(10);
  d.holder()->dirPower = {0, 1};
  d.shots->activated(10, d.holder(), 0, 0);
  Rigidbody2D* shot = d.shots->Bullet(0);
  ASSERT_NE(shot, nullptr);
  const Vec2 muzzle = Vec2(d.shots->SpawnPoint->position());
  EXPECT_LT((Vec2(shot->transform()->position()) - muzzle).magnitude(), 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(shot->transform()->eulerZ(), 90.f + d.shots->defaultRot), 0.f, 1e-3f);
  d.Step(10);
  EXPECT_GT(shot->position().y - muzzle.y, 2.f);  // up, along the aim
  // Fired again while out: back at the muzzle, now along the new aim.
  d.holder()->dirPower = {-1, 0};
  d.shots->activated(10, d.holder(), 0, 0);
  EXPECT_LT((Vec2(shot->transform()->position()) - Vec2(d.shots->SpawnPoint->position())).magnitude(), 1e-4f);
  const Vec2 from = Vec2(d.shots->SpawnPoint->position());
  d.Step(5);
  EXPECT_LT(shot->position().x - from.x, -1.f);
  // The other slot was never fired.
  EXPECT_TRUE(PooledShotAbility::IsIdle(d.shots->Bullet(1)));
}

// A sword turning steadily in the air (kinematic, no gravity) with nothing near: only scripted
// contacts reach the beam.
TEST(LaserswordShots, BeamGrowsFromNothingShrinksAfterAContactAndNeverBelowZero) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  GameObject* holderGo = engine.scene().CreateGameObject("holder");
  auto* holder = holderGo->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* sword = Instantiate("LaserSword", {}, 0, holderGo->transform());
  auto* shots = sword->GetComponent<LaserswordAbilities>();
  Rigidbody2D* blade = sword->GetComponent<Rigidbody2D>();
  sword->GetComponent<HingeJoint2D>()->SetEnabled(false);
  blade->SetBodyType(BodyType::Kinematic);
  engine.StepOnce();
  blade->SetAngularVelocity(90);  // it turns: the beam must follow
  for (int shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE(shown);
    holder->dirPower = {1, 0};
    shots->activated(10, holder, 1, 0);
    Rigidbody2D* beamRb = shots->Bullet(1);
    ASSERT_NE(beamRb, nullptr);
    auto* beam = beamRb->GetComponent<LaserFlash>();
    // Each time shown it starts with no length and no collider.
    EXPECT_EQ(beam->size, 0.f);
    EXPECT_EQ(beam->transform()->localScale().y, 0.f);
    EXPECT_FALSE(beam->col->enabled());
    engine.StepOnce();
    EXPECT_EQ(beam->hj->connectedBody(), blade);
    float last = beam->transform()->localScale().y;
    for (int i = 0; i < 2; ++i) {
      // Turned each step to the blade's angle of the step's start.
      const float bladeAngle = blade->rotation();
      engine.StepOnce();
      const float now = beam->transform()->localScale().y;
      EXPECT_NEAR(now - last, beam->MaxSpeed, 1e-4f);
      EXPECT_TRUE(beam->col->enabled());
      EXPECT_NEAR(Mathf::DeltaAngle(beamRb->rotation(), bladeAngle), 0.f, 3.f);
      // Its base stays at the muzzle.
      EXPECT_LT((beamRb->position() - Vec2(shots->SpawnPoint->position())).magnitude(), 0.05f);
      last = now;
    }
    // A contact: it shrinks to nothing, stays there with its collider off, then grows again.
    beam->OnCollisionEnter2D(Collision2D{});
    bool reachedZero = false, grewAgain = false;
    for (int i = 0; i < 12; ++i) {
      engine.StepOnce();
      const float y = beam->transform()->localScale().y;
      EXPECT_GE(y, 0.f);
      EXPECT_EQ(beam->col->enabled(), y > 0);
      if (y == 0) reachedZero = true;
      if (reachedZero && y > 0) grewAgain = true;
    }
    EXPECT_TRUE(reachedZero);
    EXPECT_TRUE(grewAgain);
    for (int i = 0; i < 40; ++i) engine.StepOnce();  // its life is over
    EXPECT_TRUE(PooledShotAbility::IsIdle(beamRb));
  }
}
