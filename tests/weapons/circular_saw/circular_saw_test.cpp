#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/circular_saw/CircularSawCont.h"
#include "weapons/circular_saw/CircularSawGrow.h"
#include "weapons/circular_saw/SawRotateItself.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// A saw fighter of team `team` facing an unarmed one, out of reach.
struct SawDuel : testsupport::WeaponDuel {
  explicit SawDuel(int team = 0)
      : WeaponDuel({.prefabs = {"CircularSaw", ""}, .teams = {team, team == 1 ? 0 : 1}, .spacing = 12.f}) {
    saw = weaponAs<CircularSawCont>(0);
    growth = saw ? dynamic_cast<CircularSawGrow*>(saw->DashAttack) : nullptr;
  }
  PlayerDirection* holder() const { return pd(0); }
  // Starts the growth aimed along `aim`, as a release of the stick would.
  void Grow(Vec2 aim) {
    holder()->dirPower = aim.normalized();
    growth->activated(saw->weapData->ActiveDuration[0], holder(), 0, team[0]);
  }
  // Only scripted contacts reach the blade: it no longer meets the floor by itself.
  void Isolate() {
    for (auto* c : saw->gameObject()->GetComponentsInChildren<Collider2D>()) c->SetEnabled(false);
  }
  int duration() const { return saw->weapData->ActiveDuration[0]; }
  bool balanceOn(size_t i) const { return holder()->corps[i]->enabled(); }
  // A contact of the blade with an object tagged `tag`, whose normal points at the blade.
  void Touch(const char* tag, Vec2 normal, bool withPoint = true) {
    GameObject* other = world.engine().scene().CreateGameObject("Other");
    other->tag = tag;
    Collision2D c;
    c.gameObject = other;
    c.normal = normal;
    if (withPoint) c.contacts.push_back({saw->Rb->position(), normal, 0});
    growth->OnCollisionEnter2D(c);
  }
  CircularSawCont* saw = nullptr;
  CircularSawGrow* growth = nullptr;
};

Color Rgb(float r, float g, float b) { return {r, g, b, 1}; }

}  // namespace

TEST(CircularSawSetUp, HandleOnTheHandTeethAndDetectorsOnTheSide) {
  SawDuel d(2);
  CircularSawCont* s = d.saw;
  ASSERT_NE(s, nullptr);
  ASSERT_NE(d.growth, nullptr);
  const int layer = Layers::kWeapon[2];
  EXPECT_EQ(s->gameObject()->layer(), layer);
  EXPECT_EQ(s->rbManche->gameObject()->layer(), layer);
  ASSERT_FALSE(s->scie.empty());
  for (BoxCollider2D* tooth : s->scie) EXPECT_EQ(tooth->gameObject()->layer(), layer);
  // The handle hangs from the fighter, its grip on the hand.
  EXPECT_EQ(s->rbManche->transform()->parent(), d.holder()->transform());
  EXPECT_EQ(s->hj->connectedBody(), d.holder()->mainsR[0]);
  const Vec2 grip = s->hj->transform()->TransformPoint(s->hj->anchor());
  const Vec2 hand = d.holder()->mainsR[0]->transform()->TransformPoint(s->hj->connectedAnchor());
  EXPECT_LT(Vec2::Distance(grip, hand), 1e-3f);
  ASSERT_EQ(s->colWeap.size(), 2u);
  for (CollisionWeapon* c : s->colWeap) {
    EXPECT_EQ(c->teamEffect, 2);
    EXPECT_EQ(c->PlayerBout2, d.holder());  // its hits are credited to the holder
  }
  // A tenth of a second later the handle takes the weapon's scale.
  s->transform()->SetLocalScale({0.8f, 0.8f, 1});
  d.Step(6);
  EXPECT_EQ(s->rbManche->transform()->localScale(), (Vec3{0.8f, 0.8f, 1}));
}

TEST(CircularSawCycle, SpinFollowsTheSideOfTheStick) {
  SawDuel d;
  CircularSawCont* s = d.saw;
  d.Step(100);
  struct Case {
    Vec2 stick;
    float speed;  // motor speed after the step
    bool mirrored;
  };
  // Stick x above 0.1 spins one way and mirrors the blade, below -0.1 the other way;
  // in between nothing changes.
  const Case cases[] = {
      {{0.5f, 0.8f}, 1000, true},    {{0.05f, 1}, 1000, true},  {{-0.1f, 0.995f}, 1000, true},
      {{-0.5f, -0.8f}, -1000, false}, {{0.09f, -1}, -1000, false}, {{1, 0}, 1000, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stick.x);
    FighterWorld::SetStick(d.holder(), k.stick);
    d.Step();
    EXPECT_EQ(s->hjRot->motor().motorSpeed, k.speed);
    EXPECT_EQ(s->sp->flipX, k.mirrored);
  }
}

TEST(CircularSawCycle, ColoursThroughAFireAndTheCooldown) {
  SawDuel d;
  CircularSawCont* s = d.saw;
  d.Step(1);
  const Color white = Rgb(1, 1, 1), cyan = Rgb(0, 1, 1);
  EXPECT_EQ(s->sp->color, white);
  EXPECT_EQ(s->spManche->color, cyan);
  d.Step(99);
  FighterWorld::SetStick(d.holder(), {1, 0});
  d.Step();
  FighterWorld::SetStick(d.holder(), {});
  d.Step();
  ASSERT_TRUE(d.growth->enabled());
  EXPECT_EQ(s->sp->color, cyan);
  EXPECT_EQ(s->spManche->color, Rgb(0.031f, 0.211f, 0.443f));
  d.Step(d.duration());
  ASSERT_FALSE(d.growth->enabled());
  EXPECT_EQ(s->sp->color, Rgb(0.2f, 0.2f, 0.2f));
  while (s->TimeAbilityActive > 0) d.Step();
  EXPECT_EQ(s->sp->color, white);
  EXPECT_EQ(s->spManche->color, cyan);
}

TEST(CircularSawGrow, GrowsOnceAndComesBackToRest) {
  SawDuel d(1);
  CircularSawCont* s = d.saw;
  d.Step(10);
  const Vec3 bladeRest = s->transform()->localScale();
  const Vec3 toothRest = s->scie[0]->transform()->localScale();
  d.Grow({1, 0});
  EXPECT_NEAR(s->transform()->localScale().x, bladeRest.x * 1.2f, 1e-5f);
  EXPECT_NEAR(s->transform()->localScale().y, bladeRest.y * 1.2f, 1e-5f);
  EXPECT_NEAR(s->scie[0]->transform()->localScale().x, toothRest.x * 1.2f, 1e-5f);
  EXPECT_EQ(s->gameObject()->layer(), Layers::kWeaponAbility[1]);
  EXPECT_EQ(d.growth->cc->radius(), 1.f);
  // Fired again while grown: the same size, and one shrink brings it back.
  d.Step(20);
  d.Grow({1, 0});
  EXPECT_NEAR(s->transform()->localScale().x, bladeRest.x * 1.2f, 1e-5f);
  d.Step(d.duration());
  EXPECT_FALSE(d.growth->enabled());
  EXPECT_EQ(s->transform()->localScale(), bladeRest);
  EXPECT_EQ(s->scie[0]->transform()->localScale(), toothRest);
  EXPECT_EQ(s->gameObject()->layer(), Layers::kWeapon[1]);
  EXPECT_NEAR(d.growth->cc->radius(), 0.63f, 1e-6f);
}

TEST(CircularSawGrow, AnAimNearStraightDownKeepsTheBalanceOff) {
  struct Case {
    float belowX;  // aim angle below the x axis, degrees
    bool off;
  };
  const Case cases[] = {{0, false}, {44, false}, {46, true}, {90, true}, {134, true}, {136, false}, {-90, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.belowX);
    SawDuel d;
    d.Isolate();
    d.Step(10);
    d.Grow(Vec2::Rotate({1, 0}, -k.belowX));
    EXPECT_EQ(d.balanceOn(0), !k.off);
    EXPECT_EQ(d.balanceOn(1), !k.off);
    // Turned on by something else while 130 steps or more are left: off again at the next step.
    d.holder()->corps[0]->SetEnabled(true);
    d.Step();
    EXPECT_EQ(d.balanceOn(0), !k.off);
    while (d.growth->time >= 130) d.Step();
    d.holder()->corps[0]->SetEnabled(true);
    d.Step();
    EXPECT_TRUE(d.balanceOn(0));
    d.Step(d.duration());
    EXPECT_TRUE(d.balanceOn(0));
    EXPECT_TRUE(d.balanceOn(1));
  }
}

TEST(CircularSawGrow, BalanceHeldOffByOthersStaysOffAtTheEnd) {
  struct Case {
    const char* name;
    void (*during)(SawDuel&);
    bool chest, pelvis;  // balance on at the end
  };
  const Case cases[] = {
      {"dropped: the chest's balance is the drop's",
       [](SawDuel& d) {
         FighterWorld::SetStick(d.holder(), {0, -1});  // held down, so it stays down
         d.holder()->setStanding(false);
       },
       false, true},
      {"stunned", [](SawDuel& d) { d.hp[0]->stunAct(30); }, false, false},
      {"dead", [](SawDuel& d) { d.hp[0]->ApplyDamage(20); }, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SawDuel d;
    d.Isolate();
    d.Step(10);
    d.Grow({0, -1});
    d.Step(5);
    k.during(d);
    d.Step(d.duration());
    ASSERT_FALSE(d.growth->enabled());
    EXPECT_EQ(d.balanceOn(0), k.chest);
    EXPECT_EQ(d.balanceOn(1), k.pelvis);
  }
}

TEST(CircularSawRide, ContactsStartStopAndExtendTheRide) {
  struct Case {
    const char* name;
    const char* tag;
    Vec2 normal;
    Vec2 aim;
    bool withPoint;
    int before;      // steps of ride left
    int after;
    Vec2 dirParal;   // expected when the contact starts a ride
  };
  const Case cases[] = {
      // Along the floor towards the aim's side: turned round when over 90 degrees from it.
      {"ground, aim right", Tags::kGround, {0, 1}, {1, 0}, true, 0, 40, {0.8f, 0}},
      {"ground, aim left", Tags::kGround, {0, 1}, {-1, 0}, true, 0, 40, {-0.8f, 0}},
      {"wall on the left, aim up", Tags::kWall, {1, 0}, {0, 1}, true, 0, 40, {0, 0.8f}},
      {"movable block mid-ride", Tags::kMovable, {0, 1}, {1, 0}, true, 30, 46, {0.8f, 0}},
      {"a weapon stops it", Tags::kWeapon, {0, 1}, {1, 0}, true, 30, 0, {}},
      {"a contact without points", Tags::kGround, {0, 1}, {1, 0}, false, 30, 30, {}},
      {"a body part", Tags::kLimb, {0, 1}, {1, 0}, true, 30, 30, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SawDuel d;
    d.Isolate();
    d.Step(10);
    d.Grow(k.aim);
    d.saw->secondControl = k.before;
    d.Touch(k.tag, k.normal, k.withPoint);
    EXPECT_EQ(d.saw->secondControl, k.after);
    if (k.after > k.before) {
      EXPECT_NEAR(d.growth->dirParal.x, k.dirParal.x, 1e-5f);
      EXPECT_NEAR(d.growth->dirParal.y, k.dirParal.y, 1e-5f);
      EXPECT_EQ(d.growth->dirPerp, -k.normal);
      EXPECT_FALSE(d.balanceOn(0));
    }
  }
  // While not grown the blade rides nothing.
  SawDuel d;
  d.Step(10);
  d.Touch(Tags::kGround, {0, 1});
  EXPECT_EQ(d.saw->secondControl, 0);
}

TEST(CircularSawRide, FortyStepsOfSetVelocitiesThenForces) {
  SawDuel d;
  d.Isolate();
  d.Step(20);
  PlayerDirection* pd = d.holder();
  d.Grow({1, 0});
  d.Touch(Tags::kGround, {0, 1});
  const float x0 = pd->corpsR->position().x;
  // 24 steps of set velocities (39 down to 16): the chest is carried along the floor...
  d.Step(24);
  EXPECT_EQ(d.saw->secondControl, 16);
  EXPECT_GT(pd->corpsR->position().x - x0, 24 * 0.02f * 30 * 0.8f * 0.5f);
  // ...then 16 of forces, and the ride is over.
  d.Step(16);
  EXPECT_EQ(d.saw->secondControl, 0);
  d.Step();
  EXPECT_EQ(d.saw->secondControl, 0);
}

TEST(CircularSawRide, AGrownBladeAimedAtTheFloorRides) {
  // Played through the physics: aimed down and forward, the grown blade meets the floor.
  SawDuel d;
  PlayerDirection* pd = d.holder();
  d.Step(99);
  FighterWorld::SetStick(pd, Vec2{0.6f, -0.8f});
  d.Step(10);
  FighterWorld::SetStick(pd, {});
  d.Step();
  ASSERT_TRUE(d.growth->enabled());
  int rode = 0;
  for (int i = 0; i < 60; ++i) {
    d.Step();
    if (d.saw->secondControl > 0) ++rode;
  }
  EXPECT_GT(rode, 0);
}

TEST(CircularSawCycle, HubTurnsOnceASecondWithoutEnd) {
  SawDuel d;
  Transform* hub = d.saw->transform()->Find("Hub");
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->gameObject()->GetComponent<SawRotateItself>(), nullptr);
  d.Step(1);
  const float start = hub->localEulerZ();
  // Clockwise, a quarter turn in a quarter of a second, and still turning after several turns.
  d.Step(13);
  EXPECT_NEAR(Mathf::DeltaAngle(start, hub->localEulerZ()), -90.f, 15.f);
  d.Step(100);
  EXPECT_NEAR(Mathf::DeltaAngle(start, hub->localEulerZ()), -90.f, 15.f);
}
