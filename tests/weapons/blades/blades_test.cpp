#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponData.h"
#include "match/effects/suiveur.h"
#include "match/fighter/PlayerDirection.h"
#include "match/common/RefereeLink.h"
#include "match/flow/StickmanManag.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "support/WeaponDuel.h"
#include "weapons/blades/BladesAbility.h"
#include "weapons/blades/BladesCont.h"
#include "weapons/blades/elecBlade.h"

using namespace game;

namespace {

// A blades fighter (team 0) and an unarmed one (team 1), 8 units apart.
struct BladesDuel : testsupport::WeaponDuel {
  BladesDuel() : WeaponDuel({.prefabs = {"Blades", ""}, .teams = {0, 1}}) {
    cont = weaponAs<BladesCont>(0);
    ab = cont ? cont->GetComponent<BladesAbility>() : nullptr;
    arc = cont ? cont->elec->gameObject()->GetComponent<elecBlade>() : nullptr;
  }
  void Throw(Vec2 aim = {1, 0}) {
    pd(0)->dirPower = aim;
    ab->activated(10, pd(0), 0, team[0]);
  }
  Rigidbody2D* blade(int i) const { return cont->rbBlades[static_cast<size_t>(i)]; }
  // Blade i put at `at`, still.
  void Place(int i, Vec2 at) {
    blade(i)->SetPosition(at);
    blade(i)->SetVelocity({});
  }

  BladesCont* cont = nullptr;
  BladesAbility* ab = nullptr;
  elecBlade* arc = nullptr;
};

// Who the match credits with each hit, while alive.
struct CreditListener {
  static inline const PlayerDirection* striker = nullptr;
  static inline float total = 0;
  CreditListener() {
    striker = nullptr;
    total = 0;
    RefereeLink::countDamage = +[](const PlayerDirection* s, const CharHP* v, float dmg) {
      striker = s;
      total += dmg;
      StickmanManag::CountDamage(s, v, dmg);
    };
  }
  ~CreditListener() { RefereeLink::countDamage = &StickmanManag::CountDamage; }
};

}  // namespace

TEST(BladesSetUp, BothHandsOneBladeEach) {
  BladesDuel d;
  ASSERT_NE(d.cont, nullptr);
  ASSERT_NE(d.arc, nullptr);
  PlayerDirection* pd = d.pd(0);
  EXPECT_TRUE(pd->main1eq && pd->main2eq);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(d.cont->hj[static_cast<size_t>(i)]->connectedBody(), pd->mainsR[static_cast<size_t>(i)]);
    EXPECT_TRUE(d.cont->Held(i));
    EXPECT_EQ(d.blade(i)->gameObject()->layer(), Layers::kWeapon[0]);
  }
  // Blade 1 sits beside blade 0 under the fighter, and the charge rides above the head.
  EXPECT_EQ(d.blade(1)->transform()->parent(), d.blade(0)->transform()->parent());
  EXPECT_EQ(d.cont->Indic->Joueur.get(), pd->tete->gameObject());
  EXPECT_EQ(d.cont->Indic->transform()->parent(), nullptr);
}

TEST(BladesSetUp, RefusedWhenEitherHandIsTaken) {
  testsupport::WeaponDuel d({.prefabs = {"Sword", ""}, .slot = WeaponSlot::SecondHand});
  EXPECT_EQ(WeaponKit::Give("Blades", d.pd(0), 0), nullptr);
  EXPECT_EQ(d.world.engine().scene().FindObjectOfType<BladesCont>(), nullptr);
}

TEST(BladesThrow, BladeZeroThenBladeOneThenNothing) {
  BladesDuel d;
  d.Step(5);
  d.Throw({0, 1});
  EXPECT_FALSE(d.cont->Held(0));
  EXPECT_TRUE(d.cont->Held(1));
  EXPECT_TRUE(d.cont->telep[0]->enabled());
  EXPECT_GT(d.blade(0)->velocity().y, 10.f);
  d.Step(1);
  d.Throw({0, 1});
  EXPECT_FALSE(d.cont->Held(1));
  EXPECT_TRUE(d.cont->telep[1]->enabled());
  // With both out a release changes nothing.
  const Vec2 v0 = d.blade(0)->velocity(), v1 = d.blade(1)->velocity();
  d.Throw({1, 0});
  EXPECT_EQ(d.blade(0)->velocity(), v0);
  EXPECT_EQ(d.blade(1)->velocity(), v1);
  // The release through the cycle spends the cooldown all the same.
  d.Step(100);
  PlayerDirection* pd = d.pd(0);
  testsupport::FighterWorld::SetStick(pd, {1, 0});
  d.Step(1);
  testsupport::FighterWorld::SetStick(pd, {});
  d.Step(1);
  EXPECT_EQ(d.cont->TimeAbilityActive, d.cont->weapData->CooldownAt(0));
}

TEST(BladesRecall, PullGrowsWithDistanceAndCatchWaitsThirtySteps) {
  BladesDuel d;
  d.Step(5);
  d.Throw({0, 1});
  // The pull: (hand - blade) x r^2 x d^2 / 60 over one step, on top of gravity.
  Rigidbody2D* hand = d.pd(0)->mainsR[0];
  for (float dist : {6.f, 9.f}) {
    SCOPED_TRACE(dist);
    d.Place(0, hand->position() + Vec2{dist, 0});
    d.blade(0)->SetGravityScale(0);
    d.Step(1);
    const float r = d.cont->retrunspeed;
    const float expect = -dist * r * r * dist * dist / 60.f / d.blade(0)->mass() * 0.02f;
    EXPECT_NEAR(d.blade(0)->velocity().x, expect, std::fabs(expect) * 0.05f);
  }
  d.blade(0)->SetGravityScale(1);
  // Thrown again, kept within 5 units of the hand: caught only on the 31st step out.
  d.cont->Catch(0);
  ASSERT_TRUE(d.cont->Held(0));
  d.Throw({0, 1});
  for (int step = 1; step <= 30; ++step) {
    d.Place(0, hand->position() + Vec2{1, 1});
    d.Step(1);
    ASSERT_FALSE(d.cont->Held(0)) << "step " << step;
  }
  d.Place(0, hand->position() + Vec2{1, 1});
  d.Step(1);
  EXPECT_TRUE(d.cont->Held(0));
  EXPECT_FALSE(d.cont->telep[0]->enabled());
  EXPECT_EQ(d.cont->Count1, 0);
  EXPECT_LT((d.blade(0)->position() - hand->position()).magnitude(), 0.5f);
}

TEST(BladesRecall, ABladeHeldOffComesBackAfterTheTimeOut) {
  BladesDuel d;
  d.Step(5);
  d.Throw({0, 1});
  d.Throw({0, 1});
  Rigidbody2D* hand = d.pd(0)->mainsR[1];
  // Blade 1 kept 20 units away, as behind a wall.
  for (int step = 1; step <= kBladesCycle.recallTimeout; ++step) {
    d.Place(1, hand->position() + Vec2{20, 0});
    d.Step(1);
    ASSERT_FALSE(d.cont->Held(1)) << "step " << step;
  }
  d.Place(1, hand->position() + Vec2{20, 0});
  d.Step(1);
  EXPECT_TRUE(d.cont->Held(1));
  EXPECT_LT((d.blade(1)->position() - hand->position()).magnitude(), 0.5f);
}

TEST(BladesRecall, SpeedLimitOnEveryStep) {
  BladesDuel d;
  d.Step(5);
  d.Throw({0, 1});
  d.blade(0)->SetGravityScale(0);
  d.Place(0, d.pd(0)->mainsR[0]->position() + Vec2{0, 4});
  d.blade(0)->SetVelocity({0, 60});
  d.Step(1);
  // Divided by 1.5 before the step, then pulled back a little by the recall.
  EXPECT_NEAR(d.blade(0)->velocity().y, 40.f, 1.f);
  d.blade(0)->SetVelocity({0, 45});
  d.Step(1);
  EXPECT_GT(d.blade(0)->velocity().y, 43.f);  // under the limit: left alone
}

TEST(BladesCharge, FullChargeWaitsWithBothInHandThenTheArcRunsFiftySteps) {
  BladesDuel d;
  d.Step(199);
  EXPECT_EQ(d.cont->tempo, 199.f);
  // Full with both blades held: it waits at 199, showing nothing.
  d.Step(20);
  EXPECT_EQ(d.cont->tempo, 199.f);
  EXPECT_FALSE(d.cont->Line->gameObject()->activeSelf());
  EXPECT_FALSE(d.cont->elec->gameObject()->activeSelf());
  EXPECT_NEAR(d.cont->spIndic->transform()->localScale().x, 0.57f, 1e-4f);  // shown full meanwhile
  // A throw: the line in the same step, the arc on the next.
  d.Throw({0, 1});
  d.Step(1);
  EXPECT_EQ(d.cont->tempo, 200.f);
  EXPECT_NEAR(d.cont->spIndic->transform()->localScale().x, 0.57f, 1e-4f);
  EXPECT_EQ(d.cont->spIndic->color, (Color{0, 1, 1, 1}));
  EXPECT_TRUE(d.cont->Line->gameObject()->activeSelf());
  EXPECT_FALSE(d.cont->elec->gameObject()->activeSelf());
  d.Step(1);
  EXPECT_TRUE(d.cont->ArcUp());
  EXPECT_TRUE(d.cont->elec->gameObject()->activeSelf());
  // Caught meanwhile, the arc still runs its course: up through step 249, gone at 250.
  d.cont->Catch(0);
  d.Step(48);
  EXPECT_TRUE(d.cont->elec->gameObject()->activeSelf());
  d.Step(1);
  EXPECT_EQ(d.cont->tempo, 0.f);
  EXPECT_FALSE(d.cont->elec->gameObject()->activeSelf());
  EXPECT_FALSE(d.cont->Line->gameObject()->activeSelf());
}

TEST(BladesArc, StretchedBetweenTheBladesAndOffWhenTheyMeet) {
  BladesDuel d;
  d.Step(5);
  d.Throw({0, 1});
  d.Throw({0, 1});
  d.cont->tempo = static_cast<float>(d.cont->DelayUlt + 1);
  // Squared length -> length divisor.
  struct Case { float sqrLength; float k; };
  const Vec2 a{0, 20};
  for (Case c : {Case{50, 10}, Case{150, 15}, Case{300, 20}, Case{500, 30}, Case{2000, 65}, Case{4000, 100}}) {
    SCOPED_TRACE(c.sqrLength);
    d.Place(0, a);
    d.Place(1, a + Vec2{0, std::sqrt(c.sqrLength)});
    d.Step(1);
    const Transform* e = d.cont->elec;
    EXPECT_NEAR(e->localScale().x, c.sqrLength / c.k, 1e-2f);
    EXPECT_NEAR(e->localScale().y, 1.176f, 1e-5f);
    EXPECT_NEAR(e->eulerZ(), 90.f, 1e-2f);
    EXPECT_NEAR(e->position().y, a.y + std::sqrt(c.sqrLength) / 2, 1e-3f);
    EXPECT_TRUE(e->gameObject()->GetComponent<Collider2D>()->enabled());
    d.cont->tempo = static_cast<float>(d.cont->DelayUlt + 1);
  }
  // Blades that meet: no arc of length zero, its collider off until they part.
  d.Place(0, a);
  d.Place(1, a);
  d.Step(1);
  EXPECT_GT(d.cont->elec->localScale().x, 0.f);
  EXPECT_FALSE(d.cont->elec->gameObject()->GetComponent<Collider2D>()->enabled());
  d.Place(1, a + Vec2{0, 5});
  d.Step(1);
  EXPECT_TRUE(d.cont->elec->gameObject()->GetComponent<Collider2D>()->enabled());
}

TEST(BladesArc, HitByPartThenRestAndWeaponsTurnedBack) {
  // Struck part -> damage factor (other parts: paralysis without damage).
  struct Case { const char* part; float factor; };
  for (Case c : {Case{"Head", 0.83f}, Case{"Chest", 0.5f}, Case{"Hand1", 0.66f}, Case{"Other", 0.f}}) {
    SCOPED_TRACE(c.part);
    BladesDuel d;
    d.world.manager()->damageMult = 2;
    d.Step(1);
    PlayerDirection* victim = d.pd(1);
    GameObject* part = nullptr;
    for (Rigidbody2D* b : victim->gameObject()->GetComponentsInChildren<Rigidbody2D>())
      if (b->gameObject()->name == c.part) part = b->gameObject();
    if (!part) {
      // A collider on the fighter's body layer that is no body part.
      part = d.world.engine().scene().CreateGameObject("Other", victim->transform());
      part->SetLayer(Layers::kBody[1]);
      part->AddComponent<BoxCollider2D>();
    }
    const float before = d.hp[1]->Hp;
    CreditListener credit;
    d.arc->OnTriggerEnter2D(part->GetComponent<Collider2D>());
    EXPECT_NEAR(before - d.hp[1]->Hp, d.arc->DAMAGE * c.factor * 2, 1e-5f);
    // Credited to the holder of the blades.
    if (c.factor > 0) {
      EXPECT_EQ(CreditListener::striker, d.pd(0));
    }
    EXPECT_TRUE(victim->corpsR->freezeRotation());  // paralysed
    EXPECT_TRUE(d.arc->active);
    // Resting: a second crossing within 0.5 s does nothing.
    const float mid = d.hp[1]->Hp;
    d.Step(20);
    d.arc->OnTriggerEnter2D(part->GetComponent<Collider2D>());
    EXPECT_EQ(d.hp[1]->Hp, mid);
    d.Step(6);
    EXPECT_FALSE(d.arc->active);
    d.Step(5);
    EXPECT_FALSE(victim->corpsR->freezeRotation());  // 0.6 s later
  }
  // A weapon touching the arc is turned back, then the arc rests 0.1 s.
  BladesDuel d;
  d.Step(1);
  GameObject* w = d.world.engine().scene().CreateGameObject("Loose");
  w->tag = Tags::kWeapon;
  auto* rb = w->AddComponent<Rigidbody2D>();
  auto* col = w->AddComponent<BoxCollider2D>();
  d.Step(1);
  rb->SetGravityScale(0);
  rb->SetVelocity({3, -2});
  d.arc->OnTriggerEnter2D(col);
  EXPECT_EQ(rb->velocity(), (Vec2{-3, 2}));
  EXPECT_TRUE(d.arc->active);
  d.arc->OnTriggerEnter2D(col);
  EXPECT_EQ(rb->velocity(), (Vec2{-3, 2}));
  d.Step(6);
  EXPECT_FALSE(d.arc->active);
}
