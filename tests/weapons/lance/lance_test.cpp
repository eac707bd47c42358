#include <gtest/gtest.h>

#include <array>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/lance/LanceCharge.h"
#include "weapons/lance/LanceCont.h"
#include "weapons/lance/LanceRotOrb.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

struct LanceDuel : testsupport::WeaponDuel {
  explicit LanceDuel(int team = 0, std::string foe = "")
      : WeaponDuel({.prefabs = {"Lance", foe}, .teams = {team, 1}, .spacing = 30.f}) {
    lance = weaponAs<LanceCont>(0);
  }
  LanceRotOrb* orb() const { return lance->GetComponent<LanceRotOrb>(); }
  Rigidbody2D* hand(int i) const { return pd(0)->mainsR[static_cast<size_t>(i)]; }
  LanceCont* lance = nullptr;
};

constexpr Color kDark{0, 0, 0, 1};
constexpr Color kLit{0, 1, 1, 1};

}  // namespace

TEST(LanceSetUp, BothHandsTiedAndTheSecondElbowFreedForGood) {
  LanceDuel d;
  LanceCont* l = d.lance;
  ASSERT_NE(l, nullptr);
  PlayerDirection* pd = d.pd(0);
  EXPECT_TRUE(pd->main1eq);
  EXPECT_TRUE(pd->main2eq);
  EXPECT_EQ(l->hj1->connectedBody(), d.hand(0));
  EXPECT_EQ(l->hj2->connectedBody(), d.hand(1));
  EXPECT_EQ(l->gameObject()->layer(), Layers::kWeapon[0]);
  EXPECT_TRUE(d.hand(0)->GetComponent<HingeJoint2D>()->useLimits());
  EXPECT_FALSE(d.hand(1)->GetComponent<HingeJoint2D>()->useLimits());
  // Held: both hands stay on the shaft.
  d.Step(60);
  EXPECT_LT((d.hand(0)->position() - l->Rb->position()).magnitude(), 1.f);
  Destroy(l->gameObject());
  d.Step(2);
  EXPECT_FALSE(d.hand(1)->GetComponent<HingeJoint2D>()->useLimits());
}

TEST(LanceSetUp, EitherHandTakenRefusesItAndLeavesTheHolder) {
  for (WeaponSlot taken : {WeaponSlot::FirstHand, WeaponSlot::SecondHand}) {
    SCOPED_TRACE(static_cast<int>(taken));
    testsupport::WeaponDuel d({.prefabs = {"", ""}, .spacing = 30.f});
    PlayerDirection* pd = d.pd(0);
    ASSERT_NE(WeaponKit::Give("Sword", pd, 0, taken), nullptr);
    const bool first = pd->main1eq, second = pd->main2eq;
    EXPECT_EQ(WeaponKit::Give("Lance", pd, 0, WeaponSlot::BothHands), nullptr);
    EXPECT_EQ(pd->main1eq, first);
    EXPECT_EQ(pd->main2eq, second);
    EXPECT_TRUE(pd->mainsR[1]->GetComponent<HingeJoint2D>()->useLimits());
  }
}

// Each draw is 0 or 1 (repeats allowed) and lights only its own indicator; the orb power also
// shows the electric mark. Firing darkens both and puts the mark out.
TEST(LanceDraw, HalfEachLightsTheDrawnIndicatorAndFiringDarkensBoth) {
  LanceDuel d;
  d.Step(1);
  LanceCont* l = d.lance;
  constexpr int kDraws = 2000;
  std::array<int, 2> n{};
  int repeats = 0, last = l->AbilityActive;
  for (int i = 0; i < kDraws; ++i) {
    l->TimeAbilityActive = 1;
    if (l->ElectricIndic) l->ElectricIndic->SetActive(false);  // as a firing leaves it
    d.Step(1);
    const int p = l->AbilityActive;
    ASSERT_TRUE(p == 0 || p == 1);
    ++n[static_cast<size_t>(p)];
    repeats += p == last;
    last = p;
    ASSERT_EQ(l->sp->color, p == 0 ? kLit : kDark);
    ASSERT_EQ(l->sp1->color, p == 1 ? kLit : kDark);
    ASSERT_EQ(l->ElectricIndic->activeSelf(), p == 1);
  }
  EXPECT_NEAR(n[0] / double(kDraws), 0.5, 0.04);
  EXPECT_NEAR(repeats / double(kDraws), 0.5, 0.04);

  for (int p : {0, 1}) {
    SCOPED_TRACE(p);
    l->TimeAbilityActive = 0;
    l->StartGame = 0;
    l->AbilityActive = p;
    l->ElectricIndic->SetActive(p == 1);
    FighterWorld::SetStick(d.pd(0), {1, 0});
    d.Step();
    FighterWorld::SetStick(d.pd(0), {});
    d.Step();
    EXPECT_EQ(l->TimeAbilityActive, l->weapData->CooldownAt(p));
    EXPECT_EQ(l->sp->color, kDark);
    EXPECT_EQ(l->sp1->color, kDark);
    EXPECT_FALSE(l->ElectricIndic->activeSelf());
    EXPECT_TRUE(l->Abilities[static_cast<size_t>(p)]->enabled());
  }
}

// The start follows the lance's own turn (still counting as negative), the steady torque the aim's
// side (x = 0 counting as negative); the two can oppose.
TEST(LanceRotOrb, SpinTable) {
  struct Case {
    float w;     // deg/s before
    float aimX;  // aim's x
    float start, steady;
  };
  const Case cases[] = {
      {40, 1, 1, 1}, {40, -1, 1, -1}, {-40, 1, -1, 1}, {-40, -1, -1, -1}, {0, 0, -1, -1}, {40, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "w " << c.w << ", aim x " << c.aimX);
    LanceDuel d;
    d.Step(1);
    Rigidbody2D* rb = d.lance->Rb;
    LanceRotOrb* o = d.orb();
    d.pd(0)->dirPower = Vec2{c.aimX, 1}.normalized();
    rb->SetAngularVelocity(c.w);
    o->activated(40, d.pd(0), 0, 0);
    EXPECT_FLOAT_EQ(rb->angularVelocity(), c.start * 30.f);
    d.Step(25);
    EXPECT_GT(rb->angularVelocity() * c.steady, 0.f);
    EXPECT_GE(d.pd(0)->stunBras, 10.f);  // kept up while it runs
    EXPECT_TRUE(o->enabled());
    d.Step(20);
    EXPECT_FALSE(o->enabled());
  }
}

// The orb is made once, at the far end of the lance, owned by the holder; it goes out by itself
// and the next firing shows the same one again.
TEST(LanceRotOrb, OrbBuiltOnceAtTheFarEndAndEndsByItself) {
  LanceDuel d;
  d.Step(1);
  LanceRotOrb* o = d.orb();
  o->activated(10, d.pd(0), 0, 0);
  GameObject* orb = o->orb.get();
  ASSERT_NE(orb, nullptr);
  EXPECT_TRUE(orb->activeSelf());
  EXPECT_EQ(orb->transform()->parent(), d.lance->transform());
  EXPECT_FLOAT_EQ(orb->transform()->localPosition().x, -6.08f);
  EXPECT_EQ(Effect::OwnerOf(orb), d.pd(0));
  int steps = 0;
  while (orb->activeSelf() && steps < 500) {
    d.Step();
    ++steps;
  }
  EXPECT_LT(steps, 500);
  o->activated(10, d.pd(0), 0, 0);
  EXPECT_EQ(o->orb.get(), orb);
  EXPECT_TRUE(orb->activeSelf());
}

// The stick pushes the hands apart, except while the orb runs. The orb's own torque is taken off
// (no lance body) and the arms held stunned in both runs, so only the hand push differs.
TEST(LanceCycle, HandsPushedByTheStickExceptWhileTheOrbRuns) {
  auto spread = [](bool orbOn) {
    LanceDuel d;
    d.Step(kWeaponCycle.startDelay + 1);
    LanceRotOrb* o = d.orb();
    o->rb = nullptr;
    if (orbOn) o->activated(1000, d.pd(0), 0, 0);
    d.lance->StartGame = 1000;  // no firing meanwhile
    const Vec2 before = d.hand(0)->velocity() - d.hand(1)->velocity();
    for (int i = 0; i < 5; ++i) {
      d.pd(0)->stunBras = 100;
      FighterWorld::SetStick(d.pd(0), {1, 0});
      d.Step();
    }
    return (d.hand(0)->velocity() - d.hand(1)->velocity() - before).x;
  };
  const float pushed = spread(false), still = spread(true);
  EXPECT_GT(pushed - still, 0.5f);
}

TEST(LanceCharge, DrivesTheLanceAlongTheAim) {
  for (float side : {1.f, -1.f}) {
    SCOPED_TRACE(side);
    LanceDuel d;
    d.Step(1);
    auto* c = d.lance->GetComponent<LanceCharge>();
    d.pd(0)->dirPower = {side, 0};
    const float x0 = d.lance->Rb->position().x;
    c->activated(12, d.pd(0), 0, 0);
    d.Step(12);
    EXPECT_FALSE(c->enabled());
    EXPECT_GT((d.lance->Rb->position().x - x0) * side, 0.5f);
  }
}
