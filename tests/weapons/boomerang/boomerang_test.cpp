#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/boomerang/BoomerangCont.h"
#include "weapons/boomerang/BoomerangLaunch.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// One boomerang fighter (team 0) against a foe of team `foeTeam`, far away, armed with `foe`.
struct BoomerangDuel : testsupport::WeaponDuel {
  explicit BoomerangDuel(int foeTeam = 1, std::string foe = "", int team = 0)
      : WeaponDuel({.prefabs = {"Boomerang", foe}, .teams = {team, foeTeam}, .spacing = 30.f}) {
    boom = weaponAs<BoomerangCont>(0);
    toss = boom->LaunchGrappin;
  }
  Rigidbody2D* hand() const { return pd(0)->mainsR[0]; }
  Rigidbody2D* body() const { return boom->Rb; }
  // Throws along `aim` once the weapon is ready: push one step, release on the next.
  void Throw(Vec2 aim) {
    FighterWorld::SetStick(pd(0), aim);
    Step();
    FighterWorld::SetStick(pd(0), {});
    Step();
  }
  // Puts the boomerang `offset` from the hand, at rest, for the next step.
  void Hold(Vec2 offset) const {
    body()->SetPosition(hand()->position() + offset);
    body()->SetVelocity({});
  }
  // A contact of the flying boomerang with `part`, as the physics delivers it.
  void Touch(Rigidbody2D* part) const {
    Collision2D c;
    c.collider = part->GetComponent<Collider2D>();
    c.rigidbody = part;
    c.gameObject = part->gameObject();
    c.contacts.push_back({body()->position(), {0, 1}, 0});
    toss->OnCollisionEnter2D(c);
  }

  BoomerangCont* boom = nullptr;
  BoomerangLaunch* toss = nullptr;
};

// Degrees of `a` from `b`, in (-180, 180].
float AngleGap(float a, float b) {
  float d = std::fmod(a - b, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

TEST(BoomerangSetUp, LetDownThenHeldByTheTipOnTheSideLayer) {
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    BoomerangDuel d(1, "", team);
    BoomerangCont* b = d.boom;
    ASSERT_NE(b, nullptr);
    // Let down from the hand at set-up; the hinge then brings it back to the hand.
    EXPECT_NEAR(b->transform()->position().y, d.hand()->position().y - 3.25f, 1e-4f);
    EXPECT_EQ(b->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(b->InitialLayer, Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(b->Rb->constraints(), RigidbodyConstraints2D::None);
    EXPECT_EQ(b->hj->connectedBody(), d.hand());
    EXPECT_FLOAT_EQ(b->SpeedReturnFactor, 1.f);
    EXPECT_FALSE(d.toss->enabled());
    d.Step(60);
    EXPECT_LT((b->Rb->position() - d.hand()->position()).magnitude(), 1.2f);
    EXPECT_NEAR(b->Distance, (b->Rb->position() - d.hand()->position()).sqrMagnitude(), 0.5f);
  }
}

TEST(BoomerangHold, AngleAndTipFollowTheStickSide) {
  BoomerangDuel d;
  BoomerangCont* b = d.boom;
  struct Case {
    Vec2 stick;  // the fighter's direction is this, normalised
    float side;  // the side held afterwards
  };
  // Right, left, inside the dead zone (x 0.09: keeps left), right again, left, inside
  // (x -0.09: keeps left), just outside (x 0.15).
  const Case cases[] = {{{1, 0.8f}, 1},    {{-1, 0.8f}, -1}, {{0.09f, 1}, -1}, {{0.6f, 0.8f}, 1},
                        {{-0.3f, 1}, -1}, {{-0.09f, 1}, -1}, {{0.15f, 1}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
    FighterWorld::SetStick(d.pd(0), c.stick);
    d.Step(40);
    const bool right = c.side > 0;
    EXPECT_FLOAT_EQ(b->hj->anchor().x, right ? 0.804f : -0.804f);
    EXPECT_FLOAT_EQ(b->hj->anchor().y, -0.32f);
    const float angle = right ? 90.f : -30.f;
    EXPECT_FLOAT_EQ(b->hj->limits().min, angle);
    EXPECT_FLOAT_EQ(b->hj->limits().max, angle);
    // Held at that angle from the hand however often the side changed.
    EXPECT_NEAR(AngleGap(d.hand()->rotation(), b->Rb->rotation()), angle, 10.f);
  }
}

TEST(BoomerangThrow, LeavesTheHandSpinningWithHeavierHits) {
  BoomerangDuel d;
  BoomerangCont* b = d.boom;
  d.Step(100);
  const Vec2 aim = Vec2{1, 0.5f}.normalized();
  d.Throw(aim);
  ASSERT_TRUE(d.toss->enabled());
  EXPECT_FALSE(b->hj->enabled());
  EXPECT_EQ(b->TimeAbilityActive, 120);
  EXPECT_FLOAT_EQ(b->colWeap[0]->chocpowerWeapon, 13.f);
  EXPECT_FLOAT_EQ(b->colWeap[0]->DAMAGE, 0.14f);
  EXPECT_TRUE(d.toss->telep->enabled());
  ASSERT_NE(d.toss->MiniExplose.get(), nullptr);
  EXPECT_FALSE(d.toss->MiniExplose->activeSelf());
  d.Step(10);
  // Away along the aim, turning.
  const Vec2 out = b->Rb->position() - d.hand()->position();
  EXPECT_GT(out.magnitude(), 3.f);
  EXPECT_GT(Vec2::Dot(out.normalized(), aim), 0.8f);
  EXPECT_GT(std::abs(b->Rb->angularVelocity()), 100.f);
  // Unheld, it comes back by itself, is caught and hangs on the hand again.
  for (int i = 0; i < 250 && d.toss->enabled(); ++i) d.Step();
  EXPECT_FALSE(d.toss->enabled());
  EXPECT_LT(d.toss->timeToRetakeBoomerang, 1);
  d.Step(30);
  EXPECT_LT((b->Rb->position() - d.hand()->position()).magnitude(), 2.f);
}

TEST(BoomerangCatch, FromTheTwentyFirstStepNearTheHandEndingTheCooldown) {
  struct Case {
    float gap;      // units from the hand it is kept at
    bool hitFirst;  // struck a fighter right after the throw
    int caughtAt;   // step of the catch after the release; 0: not within 40
  };
  const Case cases[] = {
      {2.f, false, 21}, {4.9f, false, 21}, {5.1f, false, 0},
      // A hit raises the count to 18: caught three steps later, solid again in the hand.
      {2.f, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gap << (c.hitFirst ? " after a hit" : ""));
    BoomerangDuel d;
    BoomerangCont* b = d.boom;
    d.Step(100);
    d.Throw({1, 0});
    if (c.hitFirst) d.Touch(d.pd(1)->corpsR);
    int caught = 0;
    for (int step = 1; step <= 40 && !caught; ++step) {
      d.Hold({c.gap, 0});
      d.Step();
      if (!d.toss->enabled()) caught = step;
    }
    EXPECT_EQ(caught, c.caughtAt);
    if (!caught) continue;
    EXPECT_TRUE(b->hj->enabled());
    EXPECT_LE(b->TimeAbilityActive, 0);  // ready again at once
    EXPECT_FLOAT_EQ(b->colWeap[0]->chocpowerWeapon, 11.5f);
    EXPECT_FLOAT_EQ(b->colWeap[0]->DAMAGE, 0.075f);
    EXPECT_FALSE(d.toss->telep->enabled());
    EXPECT_EQ(b->gameObject()->layer(), b->InitialLayer);
    EXPECT_EQ(d.toss->timeToRetakeBoomerang, 0);
    // Caught well before its cooldown ran out, it flies again on the next release.
    d.Throw({-1, 0});
    EXPECT_TRUE(d.toss->enabled());
    EXPECT_EQ(b->TimeAbilityActive, 120);
  }
}

TEST(BoomerangHit, PassesThroughThenKicksHomeward) {
  struct Case {
    int foeTeam;
    bool weapon;     // struck the foe's weapon, else its body
    int firstKick;   // steps after the hit
  };
  // Bodies of every team send it through, teams 2 and 3 as well as 0 and 1.
  const Case cases[] = {{1, false, 78}, {2, false, 78}, {3, false, 78}, {1, true, 38}, {2, true, 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "team " << c.foeTeam << (c.weapon ? " weapon" : " body"));
    BoomerangDuel d(c.foeTeam, "Sword");
    BoomerangCont* b = d.boom;
    d.Step(100);
    d.Throw({1, 0});
    // Kept out of reach so nothing but the kicks moves it fast.
    const Vec2 away{12, 0};
    d.Hold(away);
    d.Step();
    d.Touch(c.weapon ? d.weapon[1]->GetComponent<Rigidbody2D>() : d.pd(1)->tete);
    EXPECT_EQ(b->gameObject()->layer(), Layers::kNothing);
    EXPECT_TRUE(d.toss->MiniExplose->activeSelf());
    std::vector<int> kicks;
    float last = 0;  // homeward speed of the last step: the recall alone grows smoothly
    for (int step = 1; step <= c.firstKick + 2 * 38; ++step) {
      d.Hold(away);
      d.Step();
      // Through everything until the 18th step after the hit.
      EXPECT_EQ(b->gameObject()->layer(), step < 18 ? Layers::kNothing : b->InitialLayer) << step;
      const float home = Vec2::Dot(b->Rb->velocity(), -away.normalized());
      if (home - last > 12.f) kicks.push_back(step);
      last = home;
    }
    const std::vector<int> want{c.firstKick, c.firstKick + 38, c.firstKick + 76};
    EXPECT_EQ(kicks, want);
    EXPECT_TRUE(d.toss->enabled());
  }
}

TEST(BoomerangHit, ContactsInHandChangeNothing) {
  BoomerangDuel d(1, "Sword");
  d.Step(20);
  d.Touch(d.pd(1)->tete);
  d.Touch(d.weapon[1]->GetComponent<Rigidbody2D>());
  EXPECT_EQ(d.boom->gameObject()->layer(), d.boom->InitialLayer);
  EXPECT_EQ(d.toss->TimeRepear, 0);
  EXPECT_EQ(d.toss->timeRecoverBoomerang, 0);
}

TEST(BoomerangFlight, NeverBackNearTheHandItIsCaughtAtTheTimeOut) {
  BoomerangDuel d;
  d.Step(100);
  d.Throw({0, 1});
  int caught = 0;
  for (int step = 1; step <= 300 && !caught; ++step) {
    d.Hold({0, 20});  // stuck far above the holder
    d.Step();
    if (!d.toss->enabled()) caught = step;
  }
  EXPECT_EQ(caught, kBoomerangLaunch.flightTimeout);
  EXPECT_TRUE(d.boom->hj->enabled());
  EXPECT_LT((d.body()->position() - d.hand()->position()).magnitude(), 1.f);
  EXPECT_LE(d.boom->TimeAbilityActive, 0);
}
