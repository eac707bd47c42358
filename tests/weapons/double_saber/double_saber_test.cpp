/*
 * Puts a double saber fighter in a duel and checks its set-up, its two powers and the switch
 * between joined and separate blades. Some tests fire through the controller, where one use can
 * start the ready power and the switch together; the spin and shot tests set the stance by hand
 * and start a single ability directly. Time passes either by stepping the world, which runs the
 * physics too, or by calling one component's FixedUpdate, which leaves velocities exactly as that
 * component wrote them. Each test, and each case of the spin and shot tables, builds its own duel,
 * so no state carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/double_saber/SaberCont.h"
#include "weapons/double_saber/SaberDoubleShot.h"
#include "weapons/double_saber/SaberRotate.h"
#include "weapons/double_saber/SaberStance.h"

using namespace game;

namespace {

// A double saber fighter (team 0) and an unarmed one (team 1), 8 units apart.
struct SaberDuel : testsupport::WeaponDuel {
  SaberDuel() : WeaponDuel({.prefabs = {"DoubleSaber", ""}, .teams = {0, 1}}) {
    cont = weaponAs<SaberCont>(0);
    // Without a weapon the ability pointers stay null too, so a test must assert `cont` before it
    // touches any of them. The assert can't live here, since gtest's ASSERT macros return from the
    // function and a constructor doesn't allow that.
    if (!cont) return;
    stance = cont->GetComponent<saberStance>();
    spin = cont->GetComponent<saberRotate>();
    shot = cont->GetComponent<saberDoubleShot>();
  }
  Rigidbody2D* blade(int i) const { return cont->rbgloves[static_cast<size_t>(i)]; }
  HingeJoint2D* joint(int i) const { return cont->hjBlades[static_cast<size_t>(i)]; }
  Rigidbody2D* hand(int i) const { return pd(0)->mainsR[static_cast<size_t>(i)]; }
  // A release through the controller, aiming `aim`.
  void Use(Vec2 aim = {1, 0}) {
    // The aim has to be in place before the call, because the use enables its abilities at once,
    // with no step in between.
    pd(0)->dirPower = aim;
    cont->activePower(0, team[0]);
  }
  bool IndicShown(int i) const { return cont->Indic[static_cast<size_t>(i)]->activeSelf(); }

  SaberCont* cont = nullptr;
  saberStance* stance = nullptr;
  saberRotate* spin = nullptr;
  saberDoubleShot* shot = nullptr;
};

// Difference of two angles, degrees in (-180, 180].
float AngleGap(float a, float b) {
  // fmod keeps the sign of its first argument, so the result lies strictly between -360 and 360
  // and one correction is enough: 10 against 350 gives -340, then 20.
  float d = std::fmod(a - b, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}

void ExpectNear(Vec2 got, Vec2 want, float tol) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace

TEST(DoubleSaberSetUp, BothHandsOneBladeEachAndTeamHandles) {
  // Team 2 differs from the fighter's index 0, so a layer or colour looked up by index instead of
  // team would show.
  testsupport::WeaponDuel d({.prefabs = {"DoubleSaber", ""}, .teams = {2, 1}});
  auto* c = d.weaponAs<SaberCont>(0);
  ASSERT_NE(c, nullptr);
  d.Step(1);
  PlayerDirection* pd = d.pd(0);
  EXPECT_TRUE(pd->main1eq && pd->main2eq);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(c->hjBlades[i]->connectedBody(), pd->mainsR[i]);
    EXPECT_EQ(c->rbgloves[i]->gameObject()->layer(), Layers::kWeapon[2]);
    EXPECT_EQ(c->spTeam[i]->color, c->colTeam->Colors[2]);
    EXPECT_FALSE(c->Indic[i]->activeSelf());
  }
  // Blade 1 beside blade 0, under the holder; the spin's list holds the holder's bodies.
  EXPECT_EQ(c->rbgloves[1]->transform()->parent(), c->rbgloves[0]->transform()->parent());
  EXPECT_GE(c->rigid.size(), pd->mainsR.size() + 2);
}

TEST(DoubleSaberSetUp, RefusedWhenEitherHandIsTaken) {
  // Only the second hand is taken here: one free hand is not enough, and the refusal must leave no
  // controller in the scene.
  testsupport::WeaponDuel taken({.prefabs = {"Sword", ""}, .slot = WeaponSlot::SecondHand});
  EXPECT_EQ(WeaponKit::Give("DoubleSaber", taken.pd(0), 0), nullptr);
  EXPECT_EQ(taken.world.engine().scene().FindObjectOfType<SaberCont>(), nullptr);
}

TEST(DoubleSaberPower, ReadyAtTwoTenthsThenFiveSecondsAfterEachFiring) {
  SaberDuel d;
  ASSERT_NE(d.cont, nullptr);
  // Steps last 0.02 s, so nine of them make 0.18 s, the last moment before the power is due.
  d.Step(9);
  EXPECT_FALSE(d.cont->Ability);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(d.cont->spBlades[static_cast<size_t>(i)]->color, Color::white());
  d.Step(1);  // 0.2 s
  ASSERT_TRUE(d.cont->Ability);
  // Either power may be the ready one, so the expected colour and indicator follow from the number
  // read here.
  const int n = d.cont->numPower;
  const Color ready = n == 0 ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1};
  EXPECT_EQ(d.cont->spBlades[0]->color, ready);
  EXPECT_EQ(d.cont->spBlades[1]->color, ready);
  EXPECT_TRUE(d.IndicShown(n));
  EXPECT_FALSE(d.IndicShown(1 - n));
  // The use fires the ready power beside the switch: white blades, no indicator.
  d.Use();
  EXPECT_TRUE(d.cont->Abilities[static_cast<size_t>(n)]->enabled());
  EXPECT_TRUE(d.stance->enabled());
  EXPECT_FALSE(d.cont->Ability);
  EXPECT_FALSE(d.IndicShown(0) || d.IndicShown(1));
  EXPECT_EQ(d.cont->spBlades[0]->color, Color::white());
  // 249 steps are 4.98 s; the single step after them completes the 5 s.
  d.Step(249);
  EXPECT_FALSE(d.cont->Ability);
  d.Step(1);  // 5 s
  EXPECT_TRUE(d.cont->Ability);
}

TEST(DoubleSaberStance, JoinsThenSeparatesAndAUseWithNoPowerOnlySwitches) {
  SaberDuel d;
  ASSERT_NE(d.cont, nullptr);
  d.Step(2);  // no power ready yet
  // A count already below zero shows that the use sets the cooldown afresh: adding to it would end
  // 40 short.
  d.cont->TimeAbilityActive = -40;
  d.Use();
  // Joined: blade 1 on blade 0's far end, held half a turn from it; blade 0 turns freely.
  EXPECT_TRUE(d.cont->stance);
  EXPECT_EQ(d.joint(1)->connectedBody(), d.blade(0));
  ExpectNear(d.joint(1)->connectedAnchor(), {0, 1.45f}, 1e-6f);
  EXPECT_EQ(d.joint(1)->limits().min, 180.f);
  EXPECT_EQ(d.joint(1)->limits().max, 180.f);
  EXPECT_FALSE(d.joint(0)->useLimits());
  EXPECT_EQ(d.joint(0)->limits().min, -360.f);
  // Only the switch ran, and the cooldown starts again from entry 0.
  EXPECT_FALSE(d.spin->enabled() || d.shot->enabled());
  EXPECT_EQ(d.cont->TimeAbilityActive, d.cont->weapData->CooldownAt(0));
  d.Step(5);
  // The joint pulls the blade into place over a few steps, hence the loose tolerance. Blade 0
  // turns freely and rotations can pass a full turn, so the gap is compared modulo 360.
  EXPECT_NEAR(AngleGap(d.blade(1)->rotation(), d.blade(0)->rotation() + 180.f), 0.f, 3.f);
  const Vec2 end = d.blade(0)->transform()->TransformPoint(Vec2{0, 1.45f});
  EXPECT_LT((d.blade(1)->position() - end).magnitude(), 0.1f);
  d.Step(20);
  // Apart again: blade 1 back in the second hand.
  d.Use();
  EXPECT_FALSE(d.cont->stance);
  EXPECT_EQ(d.joint(1)->connectedBody(), d.hand(1));
  ExpectNear(d.joint(1)->connectedAnchor(), {0, -0.95f}, 1e-6f);
  EXPECT_EQ(d.joint(1)->limits().min, -10.f);
  EXPECT_EQ(d.joint(1)->limits().max, 10.f);
  EXPECT_TRUE(d.joint(0)->useLimits());
  EXPECT_EQ(d.joint(0)->limits().max, 10.f);
  EXPECT_FLOAT_EQ(d.blade(1)->angularDrag(), 0.05f);
}

TEST(DoubleSaberStance, FreezesOnlyTheHandsThatTurnedAndFreesOnlyThose) {
  SaberDuel d;
  ASSERT_NE(d.cont, nullptr);
  // Frozen before the switch starts, this hand shows that the switch remembers which hands it
  // froze itself: clearing both at the end would release it as well.
  d.hand(1)->SetFreezeRotation(true);  // held by something else, as a stun would
  d.Use();
  EXPECT_TRUE(d.hand(0)->freezeRotation());
  d.Step(d.cont->weapData->ActiveDurationAt(0));
  EXPECT_FALSE(d.stance->enabled());
  EXPECT_FALSE(d.hand(0)->freezeRotation());
  EXPECT_TRUE(d.hand(1)->freezeRotation());
  EXPECT_FALSE(d.hand(0)->constraints() != RigidbodyConstraints2D::None);
}

TEST(DoubleSaberSpin, BladesWhirlThirtyJoinedSixtyApartAndStopAtTheEnd) {
  struct Case {
    bool joined;
    Vec2 aim;
    float mult;
  };
  for (const Case& k : {Case{true, {1, 0}, -30}, Case{false, {1, 0}, -60}, Case{false, {-1, 0}, 60}}) {
    SCOPED_TRACE(k.mult);
    SaberDuel d;
    ASSERT_NE(d.cont, nullptr);
    d.cont->stance = k.joined;
    d.pd(0)->dirPower = k.aim;
    const Vec2 before = d.pd(0)->AvanceCorps->velocity();
    // The spin is given five steps: the single update below and the loop of four use them up
    // exactly.
    d.spin->activated(5, d.pd(0), 0, 0);
    // One throw of every body of the holder along the aim.
    ExpectNear(d.pd(0)->AvanceCorps->velocity() - before, k.aim * 10.f, 1e-3f);
    EXPECT_TRUE(d.spin->Champ[0] && d.spin->Champ[0]->activeSelf());
    d.spin->FixedUpdate();
    // The whirl runs along each blade's own right axis and its sign opposes the aim's x: an
    // upright blade aimed right gets (-30, 0) when joined and (-60, 0) when apart.
    for (int i = 0; i < 2; ++i) ExpectNear(d.blade(i)->velocity(), d.blade(i)->transform()->right() * k.mult, 1e-3f);
    for (int s = 0; s < 4; ++s) d.spin->FixedUpdate();
    EXPECT_FALSE(d.spin->enabled());
    // The last update must zero blades and hands alike, or the whirl's speed would carry on after
    // the spin.
    for (int i = 0; i < 2; ++i) {
      ExpectNear(d.blade(i)->velocity(), {}, 1e-6f);
      ExpectNear(d.hand(i)->velocity(), {}, 1e-6f);
    }
  }
}

TEST(DoubleSaberShot, FiresOnItsThirtyNinthStepWithRecoilAndFreesTheBlades) {
  struct Case {
    bool joined;
    float laser0, laser1;  // along the aim (+) or against it (-)
  };
  for (const Case& k : {Case{true, 1, -1}, Case{false, -1, -1}}) {
    SCOPED_TRACE(k.joined);
    SaberDuel d;
    ASSERT_NE(d.cont, nullptr);
    d.cont->stance = k.joined;
    d.blade(1)->SetFreezeRotation(true);  // someone else's hold stays
    // A unit vector off both axes: its length leaves the speed unchanged, and a swapped or dropped
    // component would show.
    const Vec2 aim{0.6f, 0.8f};
    d.pd(0)->dirPower = aim;
    d.shot->activated(60, d.pd(0), 1, 0);
    EXPECT_TRUE(d.blade(0)->freezeRotation());
    Rigidbody2D* body = d.pd(0)->AvanceCorps;
    // 38 updates: the lasers already exist but stay hidden, and the blade is still held.
    for (int s = 1; s < 39; ++s) d.shot->FixedUpdate();
    ASSERT_TRUE(d.shot->Laser[0] && d.shot->Laser[1]);
    EXPECT_FALSE(d.shot->Laser[0]->gameObject()->activeSelf());
    EXPECT_TRUE(d.blade(0)->freezeRotation());
    const Vec2 bodyBefore = body->velocity();
    d.shot->FixedUpdate();  // step 39
    Rigidbody2D* l0 = d.shot->Laser[0].get();
    Rigidbody2D* l1 = d.shot->Laser[1].get();
    EXPECT_TRUE(l0->gameObject()->activeSelf() && l1->gameObject()->activeSelf());
    // SpeedBullet acts as an impulse, so the speed is that value divided by the laser's mass.
    const float speed = d.shot->SpeedBullet / l0->mass();
    ExpectNear(l0->velocity(), aim * (k.laser0 * speed), 1e-3f);
    ExpectNear(l1->velocity(), aim * (k.laser1 * speed), 1e-3f);
    // The body recoils against the sum of both shots, doubled. Joined, the lasers fly opposite
    // ways and the sum is zero, so the body keeps its velocity; apart, both fly against the aim
    // and the body gains 4 * speed / mass along it.
    ExpectNear(body->velocity() - bodyBefore, (l0->velocity() + l1->velocity()) * (-2.f / body->mass()), 1e-3f);
    EXPECT_FALSE(d.blade(0)->freezeRotation());
    EXPECT_TRUE(d.blade(1)->freezeRotation());
  }
}

TEST(DoubleSaberShot, AShotShorterThanItsChargeNeverFiresAndStillFreesTheBlades) {
  SaberDuel d;
  ASSERT_NE(d.cont, nullptr);
  d.pd(0)->dirPower = {1, 0};
  d.shot->activated(30, d.pd(0), 1, 0);
  // Forty steps run past both the end at 30 and the firing step at 39, so a shot that outlived its
  // ability would be seen.
  d.Step(40);
  EXPECT_FALSE(d.shot->enabled());
  ASSERT_TRUE(d.shot->Laser[0]);
  EXPECT_FALSE(d.shot->Laser[0]->gameObject()->activeSelf());
  EXPECT_FALSE(d.blade(0)->freezeRotation());
  EXPECT_FALSE(d.blade(1)->freezeRotation());
}
