/*
 * Drives the magnet weapon through its set-up, its cooldown cycle and its three powers, a few
 * steps at a time. MagnetDuel puts the weapon in a real fighter's hand and fires powers by pushing
 * and releasing the stick, so selection, cooldown and hinge all take part. LooseMagnet drops
 * gravity and the fighter's limbs and lets a test call a power's activated() directly, which makes
 * speeds and angles exact enough to compare with numbers. Waiting loops carry a guard count, so a
 * power that never ends fails an expectation instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/magnet/LaunchMagnet.h"
#include "weapons/magnet/magnetCont.h"
#include "weapons/magnet/magnetGrab.h"
#include "weapons/magnet/polariseMagnet.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// The values double as indices: Fire stores one in AbilityActive, and the cycle tests pass it to
// Abilities, CooldownAt and colAt. The order therefore has to match the weapon's own.
enum Power { kThrow = 0, kGrab = 1, kPolarity = 2 };

// One magnet fighter (team `team`), its foe unarmed and far away.
struct MagnetDuel : testsupport::WeaponDuel {
  explicit MagnetDuel(int team = 0)
      : WeaponDuel({.prefabs = {"Magnet", ""}, .teams = {team, 1}, .spacing = 30.f}) {
    magnet = weaponAs<magnetCont>(0);
  }
  template <typename T> T* power() const { return magnet->GetComponent<T>(); }
  // The hand at index 0 is the one the hinge holds in this duel, as the set-up test checks.
  Rigidbody2D* hand() const { return pd(0)->mainsR[0]; }
  // Fires power `p` along `aim` once the start delay is over: push one step, release on the next.
  void Fire(Power p, Vec2 aim) {
    // Overrides whichever power was drawn, and the next line clears any cooldown still running, so
    // the release sets off `p` and nothing else.
    magnet->AbilityActive = p;
    magnet->TimeAbilityActive = 0;
    FighterWorld::SetStick(pd(0), aim);
    Step();
    FighterWorld::SetStick(pd(0), {});
    Step();
  }
  float MagnetToHand() const { return (magnet->Rb->position() - hand()->position()).magnitude(); }

  magnetCont* magnet = nullptr;
};

// Degrees of `a` from `b`, in (-180, 180].
float AngleGap(float a, float b) {
  // fmod keeps the sign of its first argument, so d lies strictly between -360 and 360 and one
  // correction is enough: 350 from 10 gives 340, then -20. A gap of exactly -180 becomes 180.
  float d = std::fmod(a - b, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// A magnet on its own, not fastened and out of gravity, with a holder that is only a record
// (and, for the polarity field, a free torso body).
struct LooseMagnet {
  LooseMagnet() {
    Physics2D::SetGravity({0, 0});
    holder = engine.scene().CreateGameObject("holder")->AddComponent<PlayerDirection>();
    // Switched off so that the direction and dirPower a test writes here stay as written.
    holder->SetEnabled(false);
    GameObject* w = Instantiate("Magnet", Vec3{0, 10, 0});
    magnet = w->GetComponent<magnetCont>();
    magnet->hj->SetEnabled(false);  // not pinned to the world
    torso = engine.scene().CreateGameObject("torso")->AddComponent<Rigidbody2D>();
    torso->transform()->SetPosition(Vec3{20, 0, 0});
    holder->AvanceCorps = torso;
    // One step gets the scene start over with before a test sets its own values.
    engine.StepOnce();
  }
  // As a member it is built before the constructor body runs, which needs its scene to create the
  // holder and the torso.
  eng::Engine engine;
  PlayerDirection* holder = nullptr;
  magnetCont* magnet = nullptr;
  Rigidbody2D* torso = nullptr;
};

}  // namespace

TEST(MagnetSetUp, TeamColourDrawnPowerAndHinge) {
  for (int team : {0, 1, 2, 3}) {
    SCOPED_TRACE(team);
    MagnetDuel d(team);
    magnetCont* m = d.magnet;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->hj->connectedBody(), d.hand());
    EXPECT_EQ(m->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_EQ(m->spWeap->color, m->colTeam->Colors[static_cast<size_t>(team)]);
    ASSERT_GE(m->AbilityActive, 0);
    ASSERT_LE(m->AbilityActive, 2);
    // Set-up has already drawn a power before the first step, so it is noted here to show that the
    // start does not draw again.
    const int drawn = m->AbilityActive;
    d.Step(1);  // the scene start keeps the power drawn at set-up
    EXPECT_EQ(m->AbilityActive, drawn);
    EXPECT_EQ(m->sp->color, m->weapData->colAt(drawn));
  }
}

TEST(MagnetCycle, CooldownEndDrawsEveryPowerAndShowsIt) {
  MagnetDuel d;
  d.Step(1);
  bool seen[3] = {};
  for (int i = 0; i < 60; ++i) {
    // One step of cooldown is left, so each pass ends a cooldown and causes a new draw. With even,
    // independent draws, the chance of 60 passes missing a given power would be (2/3)^60, about 3
    // in 10^11.
    d.magnet->TimeAbilityActive = 1;
    d.Step(1);
    const int p = d.magnet->AbilityActive;
    ASSERT_GE(p, 0);
    ASSERT_LE(p, 2);
    seen[p] = true;
    EXPECT_EQ(d.magnet->sp->color, d.magnet->weapData->colAt(p));
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST(MagnetCycle, FiringGreysTheIndicatorAndStartsThatPowersCooldown) {
  struct Case {
    Power p;
    Vec2 aim;
  };
  for (const Case& c : {Case{kThrow, {0.6f, 0.8f}}, Case{kGrab, {1, 0}}, Case{kPolarity, {0, 1}}}) {
    SCOPED_TRACE(c.p);
    MagnetDuel d;
    // Fire works only once the start delay is over, and these 100 steps cover it.
    d.Step(100);
    d.Fire(c.p, c.aim);
    EXPECT_EQ(d.magnet->sp->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(d.magnet->TimeAbilityActiveMax, d.magnet->weapData->CooldownAt(c.p));
    EXPECT_TRUE(d.magnet->Abilities[static_cast<size_t>(c.p)]->enabled());
  }
}

TEST(MagnetCycle, SpritesFlipByTheStickSideAndKeepItStraightUpOrDown) {
  MagnetDuel d;
  struct Case {
    Vec2 stick;
    bool flipped;  // expected afterwards
  };
  // The order matters, since one duel runs through all the cases and a vertical stick keeps the
  // side left by the case before: straight up stays flipped after the push left, straight down
  // stays unflipped after the push right.
  const Case cases[] = {{{1, 0}, false}, {{-1, 0.2f}, true}, {{0, 1}, true}, {{0.3f, -1}, false}, {{0, -1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
    FighterWorld::SetStick(d.pd(0), c.stick.normalized());
    d.Step(1);
    EXPECT_EQ(d.magnet->sp->flipY, c.flipped);
    EXPECT_EQ(d.magnet->spWeap->flipY, c.flipped);
  }
}

TEST(MagnetCycle, TheStickPushesOnlyTheMagnetInHand) {
  LooseMagnet w;
  magnetCont* m = w.magnet;
  m->playDir = w.holder;
  w.holder->direction = {1, 0};
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    m->hj->SetEnabled(held);
    if (held) m->hj->SetConnectedBody(nullptr);  // pinned to the world point, free to swing
    // Both speeds start from zero, so whatever is measured below comes from the single step that
    // follows.
    m->Rb->SetVelocity({});
    m->Rb->SetAngularVelocity(0);
    w.engine.StepOnce();
    // A pinned magnet can answer the push by swinging rather than travelling, so sideways speed
    // and spin are added together.
    if (held)
      EXPECT_GT(std::abs(m->Rb->velocity().x) + std::abs(m->Rb->angularVelocity()), 0.01f);
    else
      EXPECT_NEAR(m->Rb->velocity().x, 0.f, 1e-4f);
  }
}

TEST(MagnetThrow, FliesOnTheAbilityLayerAndComesBackAfterItsTimeWhenItStrikesNothing) {
  for (int team : {0, 2}) {
    SCOPED_TRACE(team);
    MagnetDuel d(team);
    magnetCont* m = d.magnet;
    auto* toss = d.power<LaunchMagnet>();
    d.Step(100);
    d.Fire(kThrow, {0, 1});  // straight up: nothing to strike before it is due back
    ASSERT_TRUE(toss->enabled());
    EXPECT_FALSE(m->hj->enabled());
    EXPECT_EQ(m->gameObject()->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
    EXPECT_TRUE(toss->telep->enabled());
    ASSERT_NE(toss->Flow.get(), nullptr);
    EXPECT_EQ(toss->Flow->transform()->parent(), m->transform());
    int guard = 0;
    // Stops with one step left on the clock. The hinge has to stay off through each step up to
    // here, and the single step after the loop brings the magnet back.
    while (toss->time > 1 && guard++ < 500) {
      d.Step(1);
      ASSERT_FALSE(m->hj->enabled());
    }
    // No contact was made, so the return is due to time alone, and the field, which a contact
    // opens, has stayed shut.
    EXPECT_FALSE(toss->Contact);
    EXPECT_FALSE(toss->Flow->activeSelf());
    // Still more than 3 units out one step before the end, so being within 0.5 right after it
    // means the magnet is put back in the hand, not flown there.
    EXPECT_GT(d.MagnetToHand(), 3.f);
    d.Step(1);
    // Back in the hand, in hand order again, with the drag it had before the throw.
    EXPECT_FALSE(toss->enabled());
    EXPECT_TRUE(m->hj->enabled());
    EXPECT_LT(d.MagnetToHand(), 0.5f);
    EXPECT_EQ(m->gameObject()->layer(), Layers::kWeapon[static_cast<size_t>(team)]);
    EXPECT_FALSE(toss->telep->enabled());
    EXPECT_FLOAT_EQ(m->Rb->drag(), toss->heldDrag);
    // Without this, the drag comparison above would also pass if the stored drag were simply zero.
    EXPECT_GT(toss->heldDrag, 0.f);
    EXPECT_FALSE(m->Rb->freezeRotation());
  }
}

TEST(MagnetThrow, StopsAtItsFirstContactAndWaitsForItsFieldToClose) {
  struct Case {
    int fieldLife;  // steps; the throw lasts 60
    const char* what;
  };
  for (const Case& c : {Case{200, "field outlasts the throw"}, Case{5, "field closes first"}}) {
    SCOPED_TRACE(c.what);
    MagnetDuel d;
    magnetCont* m = d.magnet;
    auto* toss = d.power<LaunchMagnet>();
    d.Step(100);
    d.Fire(kThrow, Vec2{1, -1}.normalized());  // into the floor
    ASSERT_NE(toss->Flow.get(), nullptr);
    // Set while the magnet is still in flight, so the field already has this life when the contact
    // opens it.
    toss->Flow->GetComponent<DestroyInTime>()->timeToDesactive = c.fieldLife;
    int guard = 0;
    while (!toss->Contact && guard++ < 50) d.Step(1);
    ASSERT_TRUE(toss->Contact);
    EXPECT_FLOAT_EQ(m->Rb->drag(), 50.f);
    EXPECT_TRUE(m->Rb->freezeRotation());
    EXPECT_TRUE(toss->Flow->activeSelf());
    d.Step(10);
    EXPECT_LT(m->Rb->velocity().magnitude(), 1.f);  // stopped where it struck
    // Ends on whichever comes first, the field closing or the throw's time running out; the two
    // cases leave by different exits.
    while (toss->Flow->activeSelf() && toss->time > 0 && guard++ < 500) {
      d.Step(1);
      ASSERT_FALSE(m->hj->enabled()) << "back while its time runs and its field is open";
    }
    if (c.fieldLife > 60) {
      // Due back but its field is still open: it stays until the field has switched itself off.
      EXPECT_LE(toss->time, 0);
      // The hinge is checked before each step, so the step that closes the field is not judged.
      // One more step after the loop is allowed for the return.
      while (toss->Flow->activeSelf() && guard++ < 500) {
        ASSERT_FALSE(m->hj->enabled());
        d.Step(1);
      }
      d.Step(1);
    } else {
      // A field of 5 steps closes long before the 60 of the throw, and that alone must not bring
      // the magnet back: it still waits until its time is used up.
      while (toss->time > 1 && guard++ < 500) {
        d.Step(1);
        ASSERT_FALSE(m->hj->enabled());
      }
      d.Step(1);
    }
    EXPECT_TRUE(m->hj->enabled());
    EXPECT_LT(d.MagnetToHand(), 0.5f);
    EXPECT_FLOAT_EQ(m->Rb->drag(), toss->heldDrag);
  }
}

TEST(MagnetGrab, FieldGlidesByOneRatioOfTheGapEachStep) {
  LooseMagnet w;
  auto* grab = w.magnet->GetComponent<magnetGrab>();
  w.holder->dirPower = {0, -1};  // turns the magnet to 0 degrees, where it already is
  grab->activated(30, w.holder, 0, 0);
  ASSERT_NE(grab->Grab.get(), nullptr);
  // Having no parent, the field moves by its own glide and is not carried along by the magnet.
  EXPECT_EQ(grab->Grab->transform()->parent(), nullptr);
  EXPECT_TRUE(grab->Grab->activeSelf());
  EXPECT_EQ(grab->Grab->transform()->position(), w.magnet->transform()->position());
  // Read once, which holds only because the magnet stays still: there is no gravity and the aim
  // asks for the angle it already has.
  const Vec3 target = grab->PosGrab->position();
  float gap = (target - grab->Grab->transform()->position()).magnitude();
  ASSERT_GT(gap, 1.f);
  // The remaining gap shrinks by the same factor each step; with a ratio of 10, a gap of 5 would
  // go to 4.5 and then 4.05. These 29 steps plus the one after the loop make up the 30 the power
  // was given.
  for (int step = 1; step < 30; ++step) {
    SCOPED_TRACE(step);
    w.engine.StepOnce();
    const float now = (target - grab->Grab->transform()->position()).magnitude();
    EXPECT_NEAR(now, gap * (1 - 1 / grab->ratio), 1e-3f);
    gap = now;
  }
  w.engine.StepOnce();
  EXPECT_FALSE(grab->enabled());
  EXPECT_TRUE(grab->Grab->activeSelf());  // the field ends by itself, not with the power
}

TEST(MagnetGrab, TakesTheArmOnTheMagnetsSide) {
  MagnetDuel d;
  d.Step(100);
  d.Fire(kGrab, {1, 0});
  auto* grab = d.power<magnetGrab>();
  ASSERT_TRUE(grab->enabled());
  EXPECT_EQ(grab->main.get(), d.hand());
  EXPECT_EQ(grab->bras.get(), d.pd(0)->BrasR[0]);
  EXPECT_EQ(grab->PlayerParent.get(), d.pd(0)->gameObject());
}

// Free hand and arm bodies: what the grab turns is exactly where it turned it.
TEST(MagnetGrab, HandArmAndMagnetTurnToTheAimPlusAQuarterWhileTheStickRests) {
  struct Case {
    int hand;    // which of the holder's hands holds the magnet
    Vec2 stick;  // the stick during the grab
    bool turns;
  };
  // The last case holds the stick off centre, and then hand, arm and magnet must all keep their
  // angle of 0.
  const Case cases[] = {{0, {}, true}, {1, {}, true}, {0, {0.5f, 0.5f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hand " << c.hand << " stick " << c.stick.x);
    LooseMagnet w;
    Rigidbody2D* limbs[4];
    for (int i = 0; i < 4; ++i) {
      limbs[i] = w.engine.scene().CreateGameObject("limb")->AddComponent<Rigidbody2D>();
      limbs[i]->transform()->SetPosition(Vec3{-10.f - 3.f * i, 0, 0});
    }
    // Limbs 0 and 1 are the hands, 2 and 3 the arms in the same order, so the arm of hand h is
    // limb 2 + h. The grab finds its side from rbAttached, set below.
    w.holder->mainsR = {limbs[0], limbs[1]};
    w.holder->BrasR = {limbs[2], limbs[3]};
    w.magnet->rbAttached = limbs[c.hand];
    auto* grab = w.magnet->GetComponent<magnetGrab>();
    const Vec2 aim = Vec2{-1, 1}.normalized();
    w.holder->dirPower = aim;
    w.holder->direction = c.stick;
    grab->activated(20, w.holder, 0, 0);
    ASSERT_EQ(grab->main.get(), limbs[c.hand]);
    ASSERT_EQ(grab->bras.get(), limbs[2 + c.hand]);
    w.engine.StepOnce();
    w.engine.StepOnce();
    // The aim (-1, 1) points at 135 degrees, and a quarter turn more makes 225. A body may report
    // that as -135, hence the comparison through AngleGap.
    const float want = c.turns ? 135.f + 90.f : 0.f;
    for (Rigidbody2D* rb : {limbs[c.hand], limbs[2 + c.hand], w.magnet->Rb})
      EXPECT_NEAR(AngleGap(rb->rotation(), want), 0.f, 0.5f);
    // The other side must not turn: for hand 0 these are limbs 1 and 3, for hand 1 limbs 0 and 2.
    for (Rigidbody2D* rb : {limbs[1 - c.hand], limbs[3 - c.hand]}) EXPECT_NEAR(rb->rotation(), 0.f, 0.5f);
  }
}

TEST(MagnetPolarity, AttractsThenRepelsOnceFromTheFirstContact) {
  MagnetDuel d;
  d.Step(100);
  auto* pol = d.power<polariseMagnet>();
  // The second use starts after the first has ended in repulsion, so it shows that force, colour
  // and child objects go back to attraction.
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    d.Fire(kPolarity, {0, 1});
    ASSERT_TRUE(pol->enabled());
    ASSERT_NE(pol->Flow.get(), nullptr);
    ASSERT_NE(pol->aef, nullptr);
    EXPECT_EQ(pol->Flow->transform()->parent(), d.magnet->transform());
    EXPECT_TRUE(pol->Flow->activeSelf());
    EXPECT_TRUE(pol->attract->activeSelf());
    EXPECT_FALSE(pol->reject->activeSelf());
    // A negative magnitude pulls and a positive one pushes, so the switch is a change of sign with
    // the same strength.
    EXPECT_FLOAT_EQ(pol->aef->forceMagnitude, -pol->powerMagn);
    EXPECT_EQ(pol->spChamp->color, pol->colCh[0]);
    pol->contact = false;  // whatever it touched on its way: this use starts now
    pol->aef->forceMagnitude = -pol->powerMagn;
    // A collision without contact points is enough to start the delay.
    pol->OnCollisionEnter2D(Collision2D{});
    d.Step(8);  // 0.16 s: not yet
    EXPECT_FLOAT_EQ(pol->aef->forceMagnitude, -pol->powerMagn);
    // Twelve steps, or 0.24 s, since the contact: the switch has to fall between 0.16 s and here.
    d.Step(4);
    EXPECT_FLOAT_EQ(pol->aef->forceMagnitude, pol->powerMagn);
    EXPECT_EQ(pol->spChamp->color, pol->colCh[1]);
    EXPECT_FALSE(pol->attract->activeSelf());
    EXPECT_TRUE(pol->reject->activeSelf());
    // Later contacts of the same use change nothing.
    pol->aef->forceMagnitude = -pol->powerMagn;
    // The force was set back to attraction by hand, so a second switch would show as a positive
    // value. The 15 steps that follow, 0.3 s, are longer than the first switch took.
    pol->OnCollisionEnter2D(Collision2D{});
    d.Step(15);
    EXPECT_FLOAT_EQ(pol->aef->forceMagnitude, -pol->powerMagn);
    // The field goes with the power.
    int guard = 0;
    while (pol->enabled() && guard++ < 200) d.Step(1);
    EXPECT_FALSE(pol->Flow->activeSelf());
    d.magnet->TimeAbilityActive = 0;
  }
}

TEST(MagnetPolarity, FallHalvedEachStepAndMagnetFollowsTheCurrentAim) {
  LooseMagnet w;
  auto* pol = w.magnet->GetComponent<polariseMagnet>();
  Rigidbody2D* arm = w.engine.scene().CreateGameObject("arm")->AddComponent<Rigidbody2D>();
  arm->transform()->SetPosition(Vec3{-10, 0, 0});
  w.holder->BrasR = {arm};
  w.holder->dirPower = {1, 0};
  pol->activated(40, w.holder, 0, 0);
  struct Case {
    Vec2 aim;
    float vy, expectVy;  // the torso's vertical speed before and after a step
  };
  // Only a fall is halved: -8 becomes -4, while a rise of 3 stays 3. The sideways speed of 2 is
  // kept throughout, and the aim changes while the same use of the power is running.
  const Case cases[] = {{{1, 0}, -8, -4}, {{0, 1}, -4, -2}, {{-1, 0}, 3, 3}, {{0, -1}, -1, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.aim.x << "," << c.aim.y << " vy " << c.vy);
    w.holder->dirPower = c.aim;
    w.torso->SetVelocity({2, c.vy});
    w.engine.StepOnce();
    EXPECT_NEAR(w.torso->velocity().y, c.expectVy, 1e-3f);
    EXPECT_NEAR(w.torso->velocity().x, 2.f, 1e-3f);
    // The aim's angle in degrees plus the power's own offset rotCor; magnet and arm must both
    // reach it within the one step.
    const float want = std::atan2(c.aim.y, c.aim.x) * Mathf::Rad2Deg + pol->rotCor;
    EXPECT_NEAR(AngleGap(w.magnet->Rb->rotation(), want), 0.f, 0.5f);
    EXPECT_NEAR(AngleGap(arm->rotation(), want), 0.f, 0.5f);
  }
}
