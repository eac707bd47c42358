#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/PlayerDirection.h"
#include "support/WeaponDuel.h"
#include "weapons/hoverboard/obTurbo.h"
#include "weapons/hoverboard/overBoardCont.h"
#include "weapons/hoverboard/overBoardStance.h"

using namespace game;

namespace {

std::array<float, 5> HitValues(const CollisionWeapon* c) {
  return {c->DAMAGE, c->chocpowerWeapon, c->chocpowerTete, c->chocpowerMember, c->chocpowerSmallMember};
}

// A hoverboard fighter on a floor, the other fighter far off and unarmed.
struct Board : testsupport::WeaponDuel {
  Board() : WeaponDuel({.prefabs = {"Hoverboard", ""}, .spacing = 40.f}) {
    c = weaponAs<overBoardCont>(0);
    if (!c) return;
    sw = c->StanceSwitch;
    turbo = dynamic_cast<obTurbo*>(c->Abilities.at(0));
    AudioSystem::Get().nullBackend()->recording = true;
    speaker = world.engine().scene().CreateGameObject("Speaker")->AddComponent<AudioSource>();
    c->source = sw->source = speaker;
  }
  PlayerDirection* holder() const { return pd(0); }
  // A use, as a release of the stick does it.
  void Use(int n = 0) { c->activePower(n, 0); }
  // Steps until the switch stops, at most `limit` steps; the steps taken.
  int StepSwitch(int limit = 400) {
    int n = 0;
    while (sw->enabled() && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  int Plays(overBoardCont::Clip clip) const {
    int n = 0;
    for (const auto& r : AudioSystem::Get().nullBackend()->history())
      if (c->application[clip] && r.clip == c->application[clip]->name) ++n;
    return n;
  }
  // A contact of `other` on the board, as the physics delivers it.
  void Touch(GameObject* other) {
    Collision2D col;
    col.collider = other->GetComponent<Collider2D>();
    col.rigidbody = other->GetComponent<Rigidbody2D>();
    col.gameObject = other;
    c->OnCollisionEnter2D(col);
  }
  // Puts the board on the first hand now.
  void BoardToHand() { c->rbBoard->SetPosition(holder()->mainsR[0]->position()); }

  overBoardCont* c = nullptr;
  overBoardStance* sw = nullptr;
  obTurbo* turbo = nullptr;
  AudioSource* speaker = nullptr;
};

}  // namespace

TEST(HoverboardSetUp, BothHandsHingesSavedValuesAndRefusal) {
  Board b;
  ASSERT_NE(b.c, nullptr);
  PlayerDirection* pd = b.holder();
  EXPECT_TRUE(pd->main1eq && pd->main2eq);
  EXPECT_EQ(b.c->boardHinges[0]->connectedBody(), pd->mainsR[0]);
  EXPECT_EQ(b.c->boardHinges[1]->connectedBody(), pd->mainsR[1]);
  EXPECT_EQ(b.c->gameObject()->layer(), Layers::kWeapon[0]);
  const std::array<float, 5> set = HitValues(b.c->colWeap[0]);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(b.c->data[i], set[i]) << i;
  EXPECT_FALSE(b.c->stance);
  EXPECT_EQ(b.c->energy, 0.f);
  // A second two-hand weapon for the same fighter goes.
  EXPECT_EQ(WeaponKit::Give("Hoverboard", pd, 0, WeaponSlot::FirstHand), nullptr);
}

TEST(HoverboardEnergy, RechargeDrainThrustAndHits) {
  {
    // Held from empty: full after 286 steps.
    Board b;
    ASSERT_NE(b.c, nullptr);
    int n = 0;
    while (b.c->energy < 1.f && n < 400) {
      b.Step();
      ++n;
    }
    EXPECT_EQ(n, 286);
  }
  {
    // Ridden from full, no hits: thrust (the bright jet) while over 0.05, reached on the 317th
    // step; empty on the 334th.
    Board b;
    ASSERT_NE(b.c, nullptr);
    b.Use();
    ASSERT_TRUE(b.c->stance);
    b.sw->SetEnabled(false);  // riding at once: the mount's own course is tested below
    ASSERT_NE(b.c->ps, nullptr);
    b.c->energy = 1;
    int thrust = 0, low = 0, empty = 0;
    for (int i = 1; i <= 340; ++i) {
      b.Step();
      if (b.c->ps->startColor == kHoverboard.jetOn) thrust = i;
      if (!low && b.c->energy <= 0.05f) low = i;
      if (!empty && b.c->energy <= 0.f) empty = i;
    }
    EXPECT_EQ(thrust, 316);
    EXPECT_EQ(low, 317);
    EXPECT_EQ(empty, 334);
    // Clamped at the start of each step, so at most one step's drain below.
    EXPECT_NEAR(b.c->energy, 0.f, 0.0031f);
  }
  {
    // Contacts: a weapon takes 0.035 while riding only; a body part starts a drag instead.
    Board b;
    ASSERT_NE(b.c, nullptr);
    GameObject* blade = b.world.engine().scene().CreateGameObject("Blade");
    blade->tag = Tags::kWeapon;
    blade->AddComponent<BoxCollider2D>();
    b.c->energy = 0.5f;
    b.Touch(blade);
    EXPECT_EQ(b.c->energy, 0.5f);
    b.c->stance = true;
    b.Touch(blade);
    EXPECT_NEAR(b.c->energy, 0.5f - 0.035f, 1e-6f);
    Rigidbody2D* foe = b.pd(1)->tete;
    b.Touch(foe->gameObject());
    EXPECT_TRUE(b.c->tG);
    EXPECT_EQ(b.c->rbGrab.get(), foe);
    EXPECT_NEAR(b.c->energy, 0.5f - 0.035f, 1e-6f);
  }
}

TEST(HoverboardEnergy, ExhaustedSoundOncePerUseAndOnlyRiding) {
  Board b;
  ASSERT_NE(b.c, nullptr);
  // Held, empty: no sound, though the use's chance is spent.
  b.c->tr = true;
  b.c->energy = 0;
  b.Step();
  EXPECT_EQ(b.Plays(overBoardCont::kExhausted), 0);
  b.Use();
  b.sw->SetEnabled(false);
  b.c->energy = 0.02f;
  b.Step(30);
  EXPECT_EQ(b.Plays(overBoardCont::kExhausted), 1);
  b.c->energy = 0.02f;
  b.Step(30);
  EXPECT_EQ(b.Plays(overBoardCont::kExhausted), 1);
  // A new use may play it again.
  b.Use();  // a return ...
  b.BoardToHand();
  b.StepSwitch();
  b.Use();  // ... and a mount
  b.sw->SetEnabled(false);
  b.c->energy = 0.02f;
  b.Step(30);
  EXPECT_EQ(b.Plays(overBoardCont::kExhausted), 2);
}

TEST(HoverboardSwitch, UseTogglesCooldownIsEntryZeroAndMountOnlyRestartsTurbo) {
  Board b;
  ASSERT_NE(b.c, nullptr);
  for (int n : {0, 1, 3}) {
    b.c->TimeAbilityActive = 0;
    b.c->AbilityActive = -1;
    b.sw->SetEnabled(false);
    const bool before = b.c->stance;
    b.Use(n);
    EXPECT_EQ(b.c->TimeAbilityActive, b.c->weapData->CooldownAt(0)) << n;
    EXPECT_NE(b.c->stance, before) << n;
  }
  // Now mounting (three toggles): a use mid-mount restarts the turbo only.
  ASSERT_TRUE(b.c->stance);
  ASSERT_TRUE(b.sw->enabled());
  for (int i = 0; i < 5; ++i) {  // kept away from the feet: the mount goes on
    b.c->rbBoard->SetPosition(b.holder()->mainsR[0]->position() + Vec2{0, 40});
    b.Step();
  }
  ASSERT_TRUE(b.sw->enabled());
  const int elapsed = b.sw->Elapsed();
  b.turbo->time = 1;
  b.Use();
  EXPECT_TRUE(b.c->stance);
  EXPECT_EQ(b.sw->Elapsed(), elapsed);
  EXPECT_EQ(b.turbo->time, b.c->weapData->ActiveDurationAt(1));
  EXPECT_TRUE(b.turbo->enabled());
  // Mid-return likewise: no new switch and no turbo.
  b.sw->SetEnabled(false);
  b.Use();
  ASSERT_FALSE(b.c->stance);
  b.turbo->SetEnabled(false);
  b.Use();
  EXPECT_FALSE(b.c->stance);
  EXPECT_FALSE(b.turbo->enabled());
}

TEST(HoverboardSwitch, MountCompletesOnTheFeetWithRidingValues) {
  Board b;
  ASSERT_NE(b.c, nullptr);
  PlayerDirection* pd = b.holder();
  b.Step(20);
  pd->dirPower = {1, 0};
  std::array<JointAngleLimits2D, 2> knees{};
  for (size_t i = 0; i < 2; ++i) knees[i] = pd->PiedsR[i]->GetComponent<HingeJoint2D>()->limits();
  b.Use();
  ASSERT_TRUE(b.sw->enabled());
  EXPECT_FALSE(pd->jambes[0]->enabled() || pd->jambes[1]->enabled());
  EXPECT_EQ(pd->PiedsR[0]->GetComponent<HingeJoint2D>()->limits().max, 0.f);
  b.StepSwitch();
  ASSERT_FALSE(b.sw->enabled());
  ASSERT_TRUE(b.c->stance) << "the mount timed out";
  for (size_t i = 0; i < 2; ++i) {
    HingeJoint2D* h = b.c->boardHinges[i].get();
    EXPECT_TRUE(h->enabled());
    EXPECT_EQ(h->connectedBody(), pd->PiedsR[i]);
  }
  EXPECT_EQ(b.c->gameObject()->layer(), Layers::kWeaponAbility[0]);
  EXPECT_FALSE(pd->corps[0]->enabled() || pd->corps[1]->enabled());
  EXPECT_FLOAT_EQ(b.c->rbBoard->mass(), 0.5f);
  EXPECT_EQ(HitValues(b.c->colWeap[0]), (std::array<float, 5>{0.08f, 11, 60, 60, 60}));
  ASSERT_NE(b.c->jet, nullptr);
  EXPECT_TRUE(b.c->jet->gameObject()->activeSelf());
  EXPECT_TRUE(b.c->droite);
  // Riding a while, then back: the set-up values, the hand, the legs, balance and knees again.
  const std::array<float, 5> set{b.c->data[0], b.c->data[1], b.c->data[2], b.c->data[3], b.c->data[4]};
  b.Step(30);
  b.Use();
  EXPECT_FALSE(b.c->stance);
  EXPECT_EQ(b.c->gameObject()->layer(), Layers::kWeapon[0]);
  b.StepSwitch();
  ASSERT_FALSE(b.sw->enabled());
  EXPECT_EQ(HitValues(b.c->colWeap[0]), set);
  EXPECT_EQ(b.c->boardHinges[0]->connectedBody(), pd->mainsR[0]);
  EXPECT_TRUE(b.c->boardHinges[0]->enabled());
  EXPECT_FLOAT_EQ(b.c->rbBoard->mass(), 0.1f);
  EXPECT_TRUE(pd->jambes[0]->enabled() && pd->jambes[1]->enabled());
  EXPECT_TRUE(pd->corps[0]->enabled() && pd->corps[1]->enabled());
  for (size_t i = 0; i < 2; ++i) {
    const JointAngleLimits2D l = pd->PiedsR[i]->GetComponent<HingeJoint2D>()->limits();
    EXPECT_EQ(l.min, knees[i].min);
    EXPECT_EQ(l.max, knees[i].max);
  }
}

TEST(HoverboardSwitch, LegsInPlaceComparesWrappedAngles) {
  // Pelvis, legs and feet rotations, degrees: |a| - |b| would take 30 v -30 as in place and
  // 350 v -10 as far.
  struct Case {
    float pelvis, limb;
    bool inPlace;
  };
  for (Case k : {Case{0, 10, true}, Case{30, -30, false}, Case{350, -10, true}, Case{179, -179, true},
                 Case{10, 370, true}, Case{0, 25, false}, Case{-170, 170, false}}) {
    SCOPED_TRACE(testing::Message() << k.pelvis << " v " << k.limb);
    Board b;
    ASSERT_NE(b.c, nullptr);
    PlayerDirection* pd = b.holder();
    b.Use();
    pd->AvanceCorps->SetRotation(k.pelvis);
    for (size_t i = 0; i < 2; ++i) {
      pd->PiedsR[i]->SetRotation(k.limb);
      pd->JambesR[i]->SetRotation(k.limb);
    }
    EXPECT_EQ(b.sw->LegsInPlace(), k.inPlace);
  }
}

TEST(HoverboardSwitch, ReturnArrivalPlainAndThrown) {
  // A plain return is caught at once near the hand; a strong throw (torso and head spinning
  // over 400 deg/s) only after 21 steps.
  for (bool spin : {false, true}) {
    SCOPED_TRACE(spin);
    Board b;
    ASSERT_NE(b.c, nullptr);
    PlayerDirection* pd = b.holder();
    pd->dirPower = {0, 1};
    b.Use();
    b.sw->SetEnabled(false);
    b.Step(10);
    if (spin) {
      pd->rb2->SetAngularVelocity(500);
      pd->tete->SetAngularVelocity(-450);
    }
    b.Use();
    EXPECT_EQ(b.sw->megaLauch, spin);
    int steps = 0;
    while (b.sw->enabled() && steps < 100) {
      b.BoardToHand();
      b.sw->FixedUpdate();
      ++steps;
    }
    EXPECT_EQ(steps, spin ? 21 : 1);
    EXPECT_FALSE(b.c->stance);
  }
}

TEST(HoverboardSwitch, FastBoardIsSlowed) {
  struct Case {
    Vec2 v;
    Vec2 after;
  };
  for (Case k : {Case{{40, 0}, {40 / 1.1f, 0}}, Case{{0, -31}, {0, -31 / 1.1f}}, Case{{20, 20}, {20, 20}}}) {
    for (bool mounting : {true, false}) {
      SCOPED_TRACE(testing::Message() << k.v.x << "," << k.v.y << (mounting ? " mounting" : " returning"));
      Board b;
      ASSERT_NE(b.c, nullptr);
      b.Use();
      if (!mounting) {
        b.sw->SetEnabled(false);
        b.Use();
        b.c->rbBoard->SetPosition(b.holder()->mainsR[0]->position() + Vec2{0, 30});  // not caught yet
      }
      b.c->rbBoard->SetVelocity(k.v);
      b.sw->FixedUpdate();
      EXPECT_NEAR(b.c->rbBoard->velocity().x, k.after.x, 1e-4f);
      EXPECT_NEAR(b.c->rbBoard->velocity().y, k.after.y, 1e-4f);
    }
  }
}

TEST(HoverboardSwitch, TimeOutEndsHoldingAndGivesBackOnlyItsOwn) {
  for (bool mounting : {true, false}) {
    SCOPED_TRACE(mounting ? "mount" : "return");
    Board b;
    ASSERT_NE(b.c, nullptr);
    PlayerDirection* pd = b.holder();
    // Something else holds the second leg and the first balance off.
    pd->jambes[1]->SetEnabled(false);
    pd->corps[0]->SetEnabled(false);
    b.Use();
    if (!mounting) {
      b.sw->SetEnabled(false);
      b.Use();
    }
    // The board kept far away: the switch never finishes by itself.
    int steps = 0;
    while (b.sw->enabled() && steps < 1000) {
      b.c->rbBoard->SetPosition(pd->mainsR[0]->position() + Vec2{0, 40});
      b.Step();
      ++steps;
    }
    EXPECT_EQ(steps, kStanceSwitch.timeOut);
    EXPECT_FALSE(b.c->stance);
    EXPECT_TRUE(b.c->boardHinges[0]->enabled());
    EXPECT_EQ(b.c->boardHinges[0]->connectedBody(), pd->mainsR[0]);
    EXPECT_EQ(b.c->gameObject()->layer(), Layers::kWeapon[0]);
    EXPECT_TRUE(pd->jambes[0]->enabled());
    EXPECT_FALSE(pd->jambes[1]->enabled());
    EXPECT_FALSE(pd->corps[0]->enabled());
    EXPECT_TRUE(pd->corps[1]->enabled());
    EXPECT_LT((b.c->rbBoard->position() - pd->mainsR[0]->position()).sqrMagnitude(), 4.f);
  }
}

TEST(HoverboardSwitch, UnitDirectionAndMissingHealth) {
  struct Case {
    Vec2 a, b, u;
  };
  for (Case k : {Case{{3, 0}, {1, 0}, {1, 0}}, Case{{0, 0}, {0, 2}, {0, -1}}, Case{{1, 1}, {1, 1}, {1, 0}},
                 Case{{-2, 2}, {0, 0}, {-0.70710678f, 0.70710678f}}}) {
    const Vec2 u = overBoardStance::unitDirection(k.a, k.b);
    EXPECT_NEAR(u.x, k.u.x, 1e-5f);
    EXPECT_NEAR(u.y, k.u.y, 1e-5f);
  }
  // A fighter record without health: the mount skips the rotation hold.
  Board b;
  ASSERT_NE(b.c, nullptr);
  b.holder()->CharData = nullptr;
  b.Use();
  EXPECT_TRUE(b.sw->enabled());
  b.Step(3);
}
