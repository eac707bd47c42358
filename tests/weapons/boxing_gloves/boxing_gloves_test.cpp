/*
 * Checks the boxing gloves in a two-fighter duel: how they are mounted, which ability is armed
 * when, and what the dash and the flurry do step by step. GlovesDuel builds the world and finds
 * the controller with its two abilities. Most tests then advance the world, while some switch a
 * component off and call its FixedUpdate by hand, so that it runs exactly once per counted step.
 * Tests that start an ability directly set the fighter's dirPower first, as the aim the results
 * are compared with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/CollisionWeapon.h"
#include "engine/physics/Effector2D.h"
#include "match/combat/WeaponData.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/boxing_gloves/BoxingCont.h"
#include "weapons/boxing_gloves/BoxingDash.h"
#include "weapons/boxing_gloves/BoxingFlurry.h"

using namespace game;

namespace {

// A boxing gloves fighter (team 0) and an unarmed one (team 1), 8 units apart.
struct GlovesDuel : testsupport::WeaponDuel {
  // Without a controller the constructor stops early and all three pointers stay null, so each
  // test asserts cont before using the helpers below.
  GlovesDuel() : WeaponDuel({.prefabs = {"BoxingGloves", ""}, .teams = {0, 1}}) {
    cont = weaponAs<BoxingCont>(0);
    if (!cont) return;
    dash = cont->GetComponent<BoxingDash>();
    flurry = cont->GetComponent<clawMuliAttack>();
  }
  Rigidbody2D* glove(int i) const { return cont->rbgloves[static_cast<size_t>(i)]; }
  HingeJoint2D* joint(int i) const { return cont->hjGloves[static_cast<size_t>(i)]; }
  Color indic(int i) const { return cont->spIndic[static_cast<size_t>(i)]->color; }

  BoxingCont* cont = nullptr;
  BoxingDash* dash = nullptr;
  clawMuliAttack* flurry = nullptr;
};

void ExpectNear(Vec2 got, Vec2 want, float tol) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace

TEST(BoxingGlovesSetUp, BothHandsOneGloveEachWithTheHardKnockBack) {
  GlovesDuel d;
  ASSERT_NE(d.cont, nullptr);
  PlayerDirection* pd = d.pd(0);
  EXPECT_TRUE(pd->main1eq && pd->main2eq);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(d.cont->hjGloves[i]->connectedBody(), pd->mainsR[i]);
    EXPECT_EQ(d.cont->rbgloves[i]->gameObject()->layer(), Layers::kWeapon[0]);
    ASSERT_NE(d.cont->colWeap[i]->impact, nullptr);
    EXPECT_EQ(d.cont->colWeap[i]->impact->forceMagnitude, 1010.f);
  }
  // The second glove sits beside the first under a common parent, not beneath it.
  EXPECT_EQ(d.glove(1)->transform()->parent(), d.glove(0)->transform()->parent());
}

TEST(BoxingGlovesCycle, DashArmedAtTheCooldownEndFlurryFromStep150) {
  GlovesDuel d;
  ASSERT_NE(d.cont, nullptr);
  // Read before any step, so the comparison at step 149 would show a recolouring at any earlier
  // point that lasted.
  const Color template0 = d.indic(0);
  // From the start: the dash is the armed one, the template's colours kept, until step 150.
  d.Step(149);
  EXPECT_EQ(d.cont->AbilityActive, 0);
  EXPECT_EQ(d.indic(0), template0);
  d.Step(1);
  EXPECT_EQ(d.cont->AbilityActive, 1);
  EXPECT_EQ(d.indic(0), d.cont->weapData->colAt(1));
  EXPECT_EQ(d.indic(1), d.cont->weapData->colAt(1));
  // After a use: the dash at the cooldown's end, the flurry 150 steps later.
  d.cont->TimeAbilityActive = 3;
  // A cooldown of 3 is used up by these three steps, which arms the dash. Another 149 leave it
  // armed, and the 150th arms the flurry.
  d.Step(3);
  EXPECT_EQ(d.cont->AbilityActive, 0);
  EXPECT_EQ(d.indic(1), d.cont->weapData->colAt(0));
  d.Step(149);
  EXPECT_EQ(d.cont->AbilityActive, 0);
  d.Step(1);
  EXPECT_EQ(d.cont->AbilityActive, 1);
  // A release fires what is armed, with its own cooldown.
  PlayerDirection* pd = d.pd(0);
  d.world.PushAndRelease(pd, {1, 0});
  EXPECT_TRUE(d.flurry->enabled());
  // The cooldown is taken from entry 1, the flurry's, because that was the ability armed at the
  // release.
  EXPECT_EQ(d.cont->TimeAbilityActive, d.cont->weapData->CooldownAt(1));
}

TEST(BoxingGlovesCycle, SecondHandFollowsTheStickOnlyOnTheGround) {
  for (int colTime : {0, 5}) {
    SCOPED_TRACE(colTime);
    GlovesDuel d;
    ASSERT_NE(d.cont, nullptr);
    d.Step(1);
    PlayerDirection* pd = d.pd(0);
    // Held still but for the controller's request, which the next step carries out exactly.
    Rigidbody2D* hand = pd->mainsR[1];
    hand->SetIsKinematic(true);
    hand->SetVelocity({});
    // Switched off so that the world step does not run the controller a second time; the direct
    // call below makes the one request.
    d.cont->SetEnabled(false);
    pd->direction = {1, 0};
    pd->ColTime = colTime;
    const Vec2 before = hand->position();
    d.cont->FixedUpdate();
    d.Step(1);
    // Speed times 0.02 is the distance covered in one step. With ColTime at 0 the hand must not
    // move at all.
    const float moved = colTime > 0 ? d.cont->speedMain / 1.7f * 0.02f : 0.f;
    ExpectNear(hand->position() - before, {moved, 0}, 1e-4f);
  }
}

TEST(BoxingGlovesDash, GlovesTravelForDMinus121StepsAndThePunchesLeaveOnSteps10AndDMinus119) {
  // 119 gives no travel and no punch from glove 1; 122 gives one step of travel and a punch on
  // step 3; 140 gives 19 steps of travel and a punch on step 21.
  for (int D : {119, 122, 140}) {
    SCOPED_TRACE(D);
    GlovesDuel d;
    ASSERT_NE(d.cont, nullptr);
    const Vec2 aim{0, 1};
    d.pd(0)->dirPower = aim;
    // The gloves loose and kinematic: only the dash's requests move them.
    for (int i = 0; i < 2; ++i) {
      d.joint(i)->SetEnabled(false);
      d.glove(i)->SetIsKinematic(true);
      d.glove(i)->SetVelocity({});
    }
    d.dash->activated(D, d.pd(0), 0, 0);
    ASSERT_TRUE(d.dash->PropulsePunch[0] && d.dash->PropulsePunch[1]);
    EXPECT_FALSE(d.dash->PropulsePunch[0]->activeSelf());
    d.dash->SetEnabled(false);  // stepped here, one call per step
    int travelled = 0;
    std::array<int, 2> left{};
    for (int step = 1; step <= D; ++step) {
      // Positions are taken before the dash's call, so the differences below hold just this step's
      // movement.
      const Vec2 g1 = d.glove(1)->position(), g0 = d.glove(0)->position();
      d.dash->FixedUpdate();
      d.Step(1);
      const Vec2 m1 = d.glove(1)->position() - g1, m0 = d.glove(0)->position() - g0;
      // Glove 1 moving marks a travel step. Glove 0 must move in the same step, along the same aim
      // but 1.2 times slower.
      if (m1.magnitude() > 1e-4f) {
        ++travelled;
        ExpectNear(m1, aim * (d.dash->speedDash * 0.02f), 1e-4f);
        ExpectNear(m0, aim * (d.dash->speedDash / 1.2f * 0.02f), 1e-4f);
      }
      for (size_t i = 0; i < 2; ++i) {
        GameObject* p = d.dash->PropulsePunch[i].get();
        // Steps count from 1, so 0 means not launched yet, and only the first step on which a
        // punch is active is kept.
        if (left[i] || !p->activeSelf()) continue;
        left[i] = step;
      }
    }
    EXPECT_EQ(travelled, std::max(0, D - 121));
    EXPECT_EQ(left[0], 10);
    EXPECT_EQ(left[1], D >= 120 ? D - 119 : 0);  // a dash this short never launches glove 1's punch
  }
}

TEST(BoxingGlovesDash, EachPunchLeavesWithTwentyFiveAlongTheAim) {
  GlovesDuel d;
  ASSERT_NE(d.cont, nullptr);
  const Vec2 aim{0.6f, 0.8f};
  d.pd(0)->dirPower = aim;
  d.dash->activated(130, d.pd(0), 0, 0);
  d.dash->SetEnabled(false);
  for (int step = 1; step <= 11; ++step) d.dash->FixedUpdate();  // 130 - 119 = step 11: both gone
  for (size_t i = 0; i < 2; ++i) {
    Rigidbody2D* rb = d.dash->RbPropulsePunch[i].get();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(rb->gameObject()->activeSelf());
    // Velocity times mass is compared, so the check holds for any punch mass. The aim has length
    // 1, which makes the expected product (15, 20). No world step runs here, so nothing has slowed
    // the punch.
    ExpectNear(rb->velocity() * rb->mass(), aim * 25.f, 1e-3f);
    // The punch is turned a quarter further than its aim: about 53.13 + 90 = 143.13 degrees.
    EXPECT_NEAR(rb->rotation(), Mathf::Atan2Deg(aim.y, aim.x) + 90.f, 1e-3f);
  }
}

TEST(BoxingGlovesFlurry, GlovesAlternateRedWhileItRunsDarkBlueAfter) {
  GlovesDuel d;
  ASSERT_NE(d.cont, nullptr);
  d.Step(1);
  d.pd(0)->dirPower = {1, 0};
  d.cont->activePower(1, 0);
  ASSERT_TRUE(d.flurry->enabled());
  const Color red{1, 0, 0, 1};
  EXPECT_EQ(d.indic(0), red);
  EXPECT_FALSE(d.joint(0)->enabled());  // glove 0 punches first
  EXPECT_TRUE(d.joint(1)->enabled());
  EXPECT_TRUE(d.cont->Flux[0]->activeSelf() && d.cont->Flux[1]->activeSelf());
  // The interval is read from the ability, so the test follows a changed setting; it must exceed 1
  // for the step just before a swap to be observable.
  const int every = d.flurry->timeReverse;
  ASSERT_GT(every, 1);
  // Each swap unhinges the other glove and hinges the one that punched.
  for (int swap = 1; swap <= 3; ++swap) {
    SCOPED_TRACE(swap);
    d.Step(every - 1);
    // Gives glove 0, 1, 0 for swaps 1, 2, 3: the glove that has been loose up to this swap.
    const int punching = (swap - 1) % 2;
    EXPECT_FALSE(d.joint(punching)->enabled());
    d.Step(1);
    EXPECT_TRUE(d.joint(punching)->enabled());
    EXPECT_FALSE(d.joint(1 - punching)->enabled());
    // Both effects were on at the start; from the first swap on, only that of the glove just
    // hinged again stays on.
    EXPECT_TRUE(d.cont->Flux[static_cast<size_t>(punching)]->activeSelf());
    EXPECT_FALSE(d.cont->Flux[static_cast<size_t>(1 - punching)]->activeSelf());
    EXPECT_EQ(d.indic(1), red);
  }
  // Three intervals have already passed, so a further full duration is enough to reach the end of
  // the flurry.
  d.Step(d.flurry->time);
  EXPECT_FALSE(d.flurry->enabled());
  EXPECT_TRUE(d.joint(0)->enabled() && d.joint(1)->enabled());
  EXPECT_FALSE(d.cont->Flux[0]->activeSelf() || d.cont->Flux[1]->activeSelf());
  EXPECT_EQ(d.indic(0), (Color{0.2f, 0.2f, 0.5f, 1}));
}

TEST(BoxingGlovesFlurry, CutShortItHingesBothGlovesAgain) {
  GlovesDuel d;
  ASSERT_NE(d.cont, nullptr);
  d.pd(0)->dirPower = {1, 0};
  d.flurry->activated(80, d.pd(0), 0, 0);
  d.Step(3);
  ASSERT_FALSE(d.joint(0)->enabled());
  // No step follows, so switching the component off must itself restore the hinges and effects.
  // Otherwise a glove would stay loose after an interrupted flurry.
  d.flurry->SetEnabled(false);  // as the holder's scripts stop at a death
  EXPECT_TRUE(d.joint(0)->enabled() && d.joint(1)->enabled());
  EXPECT_FALSE(d.cont->Flux[0]->activeSelf());
}

TEST(BoxingGlovesFlurry, AHitPushesWhatItStrikesAndAWeaponHitPushesTheGloveToo) {
  GlovesDuel d;
  ASSERT_NE(d.cont, nullptr);
  const Vec2 aim{1, 0};
  d.pd(0)->dirPower = aim;
  auto* hit = d.glove(0)->GetComponent<multiHitCol>();
  ASSERT_NE(hit, nullptr);
  Rigidbody2D* body = d.pd(1)->AvanceCorps;
  Rigidbody2D* blade = d.pd(1)->mainsR[0];  // a struck part standing in for a weapon
  // Builds the contact by hand, without contact points, so the handler can be called with no
  // physics step in between.
  auto contact = [](Rigidbody2D* rb) {
    Collision2D c;
    c.rigidbody = rb;
    c.collider = rb->GetComponent<Collider2D>();
    c.gameObject = rb->gameObject();
    return c;
  };
  // Outside a flurry a contact does nothing of its own.
  body->SetVelocity({});
  hit->OnCollisionEnter2D(contact(body));
  ExpectNear(body->velocity(), {}, 1e-6f);
  d.flurry->activated(80, d.pd(0), 0, 0);
  struct Case {
    Rigidbody2D* struck;
    bool weapon;
  };
  for (const Case& k : {Case{body, false}, Case{blade, true}}) {
    SCOPED_TRACE(k.weapon);
    // The tag is copied because the struck hand only poses as a weapon for its own case and gets
    // its real tag back at the end of the loop.
    const std::string tag = k.struck->gameObject()->tag;
    if (k.weapon) k.struck->gameObject()->tag = Tags::kWeapon;
    // Cleared for each case, so that a push on the glove comes from this contact alone: none for a
    // body, 30 along the aim for a weapon.
    d.glove(0)->SetVelocity({});
    hit->OnCollisionEnter2D(contact(k.struck));
    ExpectNear(k.struck->velocity(), aim * 30.f, 1e-4f);
    ExpectNear(d.glove(0)->velocity(), k.weapon ? aim * 30.f : Vec2{}, 1e-4f);
    EXPECT_TRUE(d.flurry->autoKnock);
    k.struck->gameObject()->tag = tag;
  }
  // The recoil on the next step.
  Rigidbody2D* own = d.pd(0)->AvanceCorps;
  own->SetVelocity({});
  // The hit only set autoKnock; the recoil is applied by the next FixedUpdate, here called by hand
  // on the disabled flurry. It clears the flag, so one hit recoils once, and it pushes against the
  // aim, hence the negative x.
  d.flurry->SetEnabled(false);
  d.flurry->FixedUpdate();
  EXPECT_FALSE(d.flurry->autoKnock);
  EXPECT_NEAR(own->velocity().x, -d.flurry->autoKnockBack, 1e-4f);
}
