#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/hammer/HammerCont.h"
#include "weapons/hammer/HammerRotation.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// A hammer fighter (team 0) and an unarmed foe (team 1) `spacing` units to its right.
struct HammerDuel : testsupport::WeaponDuel {
  explicit HammerDuel(float spacing = 3.f, WeaponSlot slot = WeaponSlot::FirstHand, std::string foe = "")
      : WeaponDuel({.prefabs = {"Hammer", foe}, .teams = {0, 1}, .spacing = spacing, .slot = slot}) {
    hammer = weaponAs<HammerCont>(0);
    whirl = hammer ? hammer->RotationAttack : nullptr;
  }
  // Starts the whirl along `aim` directly, the way the release does.
  void Whirl(Vec2 aim) {
    pd(0)->dirPower = aim;
    hammer->activePower(0, 0);
  }
  // A contact of the hammer's head with `go` (on `rb`), as the physics delivers it.
  void Touch(GameObject* go, Rigidbody2D* rb) {
    Collision2D c;
    c.gameObject = go;
    c.rigidbody = rb;
    c.collider = go->GetComponent<Collider2D>();
    hammer->OnCollisionEnter2D(c);
  }

  HammerCont* hammer = nullptr;
  HammerRotation* whirl = nullptr;
};

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

TEST(HammerCont, CompenseIsTheAngleBetweenHammerAndStick) {
  struct Case {
    Vec2 a, stick;
    float degrees;
  };
  const Case cases[] = {
      {{0, -1.6f}, {0, -1}, 0},        // aligned
      {{0, -1.6f}, {0, 1}, 180},       // opposite
      {{1.6f, 0}, {0, 0.5f}, 90},      // across, whatever the lengths
      {{1, 1}, {1, 0}, 45},
      {{0, 0}, {1, 0}, 0},             // no hammer length
      {{1, 0}, {0, 0}, 0},             // stick at rest
      {{3e-8f, 0}, {-3e-8f, 0}, 0},    // lengths whose product is under 1e-15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " / " << c.stick.x << "," << c.stick.y);
    EXPECT_NEAR(HammerCont::Compense(c.a, c.stick), c.degrees, 1e-3f);
  }
}

TEST(HammerSetUp, HandleOnTheHandHeadBelowBarInTheSideColour) {
  HammerDuel d;
  HammerCont* h = d.hammer;
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->rbManche->transform()->parent(), d.pd(0)->transform());
  EXPECT_EQ(h->rbManche->gameObject()->layer(), Layers::kWeapon[0]);
  EXPECT_EQ(h->hj->connectedBody(), d.pd(0)->mainsR[0]);
  EXPECT_EQ(h->PartEquipped, 0);
  for (Rigidbody2D* rb : {h->Rb, h->rbManche}) EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::None);
  ASSERT_NE(h->colWeap[0]->impact, nullptr);
  EXPECT_FLOAT_EQ(h->colWeap[0]->impact->forceMagnitude, 1035.f);
  EXPECT_FLOAT_EQ(h->colWeap[0]->impact->GetComponent<CircleCollider2D>()->radius(), 1.1f);
  EXPECT_EQ(h->sp->color, h->colTeamIndic->Colors[0]);
  // Settled: hanging from the hand, in line with it.
  d.Step(20);
  Rigidbody2D* hand = d.pd(0)->mainsR[0];
  EXPECT_LT((h->rbManche->position() - hand->position()).magnitude(), 0.2f);
  EXPECT_LT(h->Rb->position().y, hand->position().y - 1.f);
  // Fired: dark bar from empty, filling back to full and the side's colour at the end.
  d.Step(100);
  d.Whirl({1, 0});
  EXPECT_EQ(h->sp->color, (Color{0.2f, 0.2f, 0.2f, 1}));
  d.Step(1);
  EXPECT_LT(h->sp->transform()->localScale().y, 0.05f);
  d.Step(h->TimeAbilityActiveMax - 1);
  EXPECT_EQ(h->TimeAbilityActive, 0);
  EXPECT_NEAR(h->sp->transform()->localScale().y, 1.13649f, 1e-4f);
  EXPECT_NEAR(h->sp->transform()->localPosition().y, 0, 1e-5f);
  EXPECT_EQ(h->sp->color, h->colTeamIndic->Colors[0]);
}

// A loose hammer with no gravity, its holder's stick written by hand: what the stick adds to
// the momentum of head and handle in one step grows with the angle from the hammer to the stick.
TEST(HammerCont, StickPushesHarderTheFurtherItPointsFromTheAim) {
  eng::Engine engine;
  Physics2D::SetGravity({0, 0});
  auto* holder = engine.scene().CreateGameObject("holder")->AddComponent<PlayerDirection>();
  holder->SetEnabled(false);
  GameObject* w = Instantiate("Hammer", Vec3{0, 10, 0});
  auto* h = w->GetComponent<HammerCont>();
  h->rbManche->transform()->SetParent(nullptr);
  h->hj->SetEnabled(false);  // unfastened: not pinned to the world
  h->playDir = holder;
  engine.StepOnce();
  for (int i = 0; i < 40; ++i) engine.StepOnce();  // the head settles on the handle's end
  auto momentum = [&] { return h->Rb->velocity() * h->Rb->mass() + h->rbManche->velocity() * h->rbManche->mass(); };
  auto pointing = [&] {
    return (Vec2(h->transform()->position()) - Vec2(h->rbManche->transform()->position())).normalized();
  };
  struct Case {
    const char* what;
    float turn;  // of the stick from the hammer, degrees
    float length;
  };
  const Case cases[] = {{"in line", 0, 1}, {"across", 90, 1}, {"opposite", 180, 1}, {"half way, across", 90, 0.5f}};
  const float dt = Time::fixedDeltaTime();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec2 a = pointing();
    const float r = c.turn * Mathf::Deg2Rad;
    const Vec2 stick = Vec2{a.x * std::cos(r) - a.y * std::sin(r), a.x * std::sin(r) + a.y * std::cos(r)} * c.length;
    for (Rigidbody2D* rb : {h->Rb, h->rbManche}) {
      rb->SetVelocity({});
      rb->SetAngularVelocity(0);
    }
    holder->direction = stick;
    const Vec2 before = momentum();
    engine.StepOnce();
    EXPECT_NEAR(h->compense, c.turn, 0.5f);
    const Vec2 expected = stick * ((h->maniement + 20 * c.turn) * dt * dt);
    EXPECT_NEAR((momentum() - before - expected).magnitude(), 0, 0.02f * expected.magnitude() + 1e-4f);
  }
  // While the whirl runs the stick does not push the head.
  h->RotationAttack->SetEnabled(true);
  h->RotationAttack->time = 1000;
  holder->direction = pointing() * -1.f;
  h->compense = -1;
  engine.StepOnce();
  EXPECT_EQ(h->compense, -1.f);
}

TEST(HammerRotation, LaunchByGroundAndFall) {
  struct Case {
    const char* what;
    float ground;   // DirectionHaut
    float vy;       // the pelvis's vertical speed before
    bool cancelFall, launch;
  };
  const Case cases[] = {
      {"grounded", 1, 0, false, true},
      {"grounded, moving down", 1, -3, false, true},
      {"falling", 0, -4, true, true},
      {"rising", 0, 3, false, false},
  };
  const Vec2 aim = Vec2{1, 1}.normalized();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HammerDuel d(20.f);
    d.Step(5);
    PlayerDirection* pd = d.pd(0);
    Rigidbody2D* pelvis = pd->AvanceCorps;
    pd->DirectionHaut = c.ground;
    pelvis->SetVelocity({0, c.vy});
    d.Whirl(aim);
    Vec2 expected{0, c.vy};
    if (c.cancelFall) expected.y += -c.vy * 5 / pelvis->mass();
    if (c.launch) expected += aim * (100 / pelvis->mass());
    EXPECT_NEAR(pelvis->velocity().x, expected.x, 1e-3f);
    EXPECT_NEAR(pelvis->velocity().y, expected.y, 1e-3f);
    // The torso is held upright and the stick does not steer the arm meanwhile.
    EXPECT_TRUE(pelvis->freezeRotation());
    EXPECT_TRUE(pd->rb2->freezeRotation());
    d.Step(1);
    EXPECT_FLOAT_EQ(pd->stunBras, 20.f);
  }
}

TEST(HammerRotation, NoSpinWithAnAimStraightUp) {
  // Two identical whirls but for the spin force: with an aim of x 0 the head goes the same way.
  auto headAfter = [](Vec2 aim, float spin) {
    HammerDuel d(20.f);
    d.Step(30);
    d.whirl->RotationSpeed = spin;
    d.Whirl(aim);
    d.Step(10);
    return d.hammer->Rb->position();
  };
  const Vec2 up{0, 1}, slant = Vec2{0.3f, 1}.normalized();
  EXPECT_EQ(headAfter(up, 0), headAfter(up, 1e5f));
  EXPECT_GT((headAfter(slant, 0) - headAfter(slant, 1e5f)).magnitude(), 0.1f);
}

TEST(HammerRotation, EndLiftsOnlyTheFreezeItSet) {
  struct Case {
    const char* what;
    RigidbodyConstraints2D before;
  };
  const Case cases[] = {
      {"free", RigidbodyConstraints2D::None},
      {"already upright", RigidbodyConstraints2D::FreezeRotation},
      {"held in x by something else", RigidbodyConstraints2D::FreezePositionX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HammerDuel d(20.f);
    d.Step(5);
    PlayerDirection* pd = d.pd(0);
    for (Rigidbody2D* rb : {pd->rb2, pd->AvanceCorps}) rb->SetConstraints(c.before);
    d.Whirl({1, 0});
    d.Step(d.hammer->weapData->ActiveDuration[0]);
    ASSERT_FALSE(d.whirl->enabled());
    EXPECT_FALSE(d.whirl->Flow->activeSelf());
    for (Rigidbody2D* rb : {pd->rb2, pd->AvanceCorps}) EXPECT_EQ(rb->constraints(), c.before);
  }
}

TEST(HammerStrike, WhatTheWhirlDrags) {
  HammerDuel d(3.f, WeaponSlot::FirstHand, "Sword");
  d.Step(30);
  PlayerDirection* foe = d.pd(1);
  CharHP* foeHp = d.hp[1];
  GameObject* foeSword = d.weapon[1]->gameObject();
  auto* loose = foeSword->AddComponent<teleportable>();
  // A body-layer part with no fighter above it.
  GameObject* stray = d.world.engine().scene().CreateGameObject("Stray");
  stray->SetLayer(Layers::kBody[1]);
  struct Case {
    const char* what;
    bool whirling;
    GameObject* go;
    bool looseOn;
    bool drags, bodyPart;
  };
  const Case cases[] = {
      {"a body part", true, foe->tete->gameObject(), false, true, true},
      {"a held weapon", true, foeSword, false, true, false},
      {"a flying part", true, foeSword, true, false, false},
      {"no fighter above", true, stray, false, false, false},
      {"not whirling", false, foe->tete->gameObject(), false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.hammer->frappe = false;
    d.hammer->corpAutre = nullptr;
    d.whirl->SetEnabled(c.whirling);
    loose->SetEnabled(c.looseOn);
    d.Touch(c.go, c.go->GetComponent<Rigidbody2D>());
    EXPECT_EQ(d.hammer->frappe, c.drags);
    if (c.drags) {
      EXPECT_EQ(d.hammer->corpAutre.get(), foeHp);
      EXPECT_EQ(d.hammer->type, c.bodyPart);
    }
  }
  // A body part carrying an enabled marker is still a body part; of two strikes in one step
  // the later one decides.
  d.whirl->SetEnabled(true);
  foe->tete->gameObject()->AddComponent<teleportable>();
  loose->SetEnabled(false);
  d.Touch(foe->tete->gameObject(), foe->tete);
  EXPECT_TRUE(d.hammer->frappe);
  EXPECT_TRUE(d.hammer->type);
  d.Touch(foeSword, foeSword->GetComponent<Rigidbody2D>());
  EXPECT_FALSE(d.hammer->type);
  d.whirl->SetEnabled(false);
}

TEST(HammerStrike, StruckTorsoIsMovedOnTheNextStep) {
  struct Case {
    const char* what;
    bool bodyPart;
    bool stillHead;  // veloce of no length
  };
  const Case cases[] = {
      {"after a body strike", true, false},
      {"after a weapon strike", false, false},
      {"head at rest", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HammerDuel d(3.f);
    d.Step(30);
    HammerCont* h = d.hammer;
    Rigidbody2D* torso = d.hp[1]->corps;
    ASSERT_NE(torso, nullptr);
    d.whirl->SetEnabled(true);
    d.Touch(d.pd(1)->tete->gameObject(), d.pd(1)->tete);
    d.whirl->SetEnabled(false);
    h->type = c.bodyPart;
    if (c.stillHead) h->veloce = {};
    const Vec2 p = torso->position();
    const Vec2 n = (p - d.pd(0)->AvanceCorps->position()).normalized();
    const Vec2 a = Vec2(h->transform()->position()) - Vec2(h->rbManche->transform()->position());
    const Vec2 v = h->veloce.normalized();
    const Vec2 target = c.bodyPart ? p + (n + a + v) * 0.9f : p + n * 0.5f + a * 0.5f + v * 4.5f;
    d.Step(1);
    EXPECT_FALSE(h->frappe);
    EXPECT_TRUE(Finite(torso->position()));
    // Towards the target; its own joints hold the torso back from reaching it in one step.
    const Vec2 moved = torso->position() - p, wanted = target - p;
    EXPECT_GT(Vec2::Dot(moved, wanted.normalized()), 0.2f * wanted.magnitude());
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(Mathf::Atan2Deg(moved.y, moved.x), Mathf::Atan2Deg(wanted.y, wanted.x))),
              20.f);
    if (c.stillHead) {
      EXPECT_EQ(h->veloce, Vec2{});  // left as it was
    }
  }
}
