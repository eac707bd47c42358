/*
 * Drives the katana through its life, from being taken into the hands to firing in whole bot
 * matches. Most tests build a two-fighter WeaponDuel, move the stick through Push or Fire, advance
 * a counted number of steps and then read the weapon's state. Step counts matter: the weapon has
 * to be past its start delay or cooldown before Fire can arm it. The fire and the dash are checked
 * apart first, and the last test then runs seeded matches to see the fire light in ordinary play.
 */
#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/katana/KatanaCont.h"
#include "match/combat/SwordDash.h"

using namespace game;
using testsupport::FighterWorld;
using testsupport::WeaponDuel;

namespace {

void Push(PlayerDirection* pd, Vec2 d) {
  pd->direction = d;
  pd->directionJoy = d;
  pd->JoystickTouch = d != Vec2{};
  // A zero stick leaves dirPower alone, so the last real aim is still there on the step where the
  // release fires.
  if (d != Vec2{}) pd->dirPower = d;
}

// Arms the weapon of fighter i and releases the stick: it fires on this step.
void Fire(WeaponDuel& d, int i, Vec2 aim) {
  // Arming and firing need a step each: the stick must be seen pushed on one step and released on
  // the next.
  Push(d.pd(i), aim);
  d.Step(1);
  Push(d.pd(i), {});
  d.Step(1);
}

}  // namespace

TEST(KatanaSetUp, TakesBothHandsOrIsRefused) {
  struct Case {
    bool firstTaken, secondTaken;
    WeaponSlot asked;
    bool accepted;
  };
  const Case cases[] = {
      {false, false, WeaponSlot::FirstHand, true},  // both hands whatever the set-up asked
      {false, false, WeaponSlot::SecondHand, true},
      {false, false, WeaponSlot::BothHands, true},
      {true, false, WeaponSlot::FirstHand, false},
      {false, true, WeaponSlot::FirstHand, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstTaken << c.secondTaken << " slot " << static_cast<int>(c.asked));
    WeaponDuel d({.prefabs = {"", ""}, .spacing = 20.f});
    PlayerDirection* pd = d.pd(0);
    // The flags are set by hand before Give, so a hand counts as taken without a second weapon in
    // it.
    pd->main1eq = c.firstTaken;
    pd->main2eq = c.secondTaken;
    auto* k = WeaponKit::Give<KatanaCont>("Katana", pd, 0, c.asked);
    EXPECT_EQ(k != nullptr, c.accepted);
    // A refusal must leave both flags as they were: with only the first hand taken, main1eq stays
    // true and main2eq stays false.
    EXPECT_EQ(pd->main1eq, c.firstTaken || c.accepted);
    EXPECT_EQ(pd->main2eq, c.secondTaken || c.accepted);
    if (!k) continue;
    EXPECT_EQ(k->handHinges[0]->connectedBody(), pd->mainsR[0]);
    EXPECT_EQ(k->handHinges[1]->connectedBody(), pd->mainsR[1]);
    // Held up by both hands: after a second on the floor the grip is still between them.
    d.Step(50);
    Vec2 grip = k->Rb->position();
    EXPECT_LT((grip - pd->mainsR[0]->position()).magnitude(), 0.5f);
    EXPECT_LT((grip - pd->mainsR[1]->position()).magnitude(), 0.8f);
  }
}

TEST(KatanaCycle, BladeFacesTheStickSideBeyondATenth) {
  WeaponDuel d({.prefabs = {"Katana", ""}, .spacing = 20.f});
  auto* k = d.weaponAs<KatanaCont>(0);
  ASSERT_NE(k, nullptr);
  struct Case {
    float x;
    bool flipped;  // afterwards
  };
  // Order matters, as each case starts from the side the one before left: 0.1 stays flipped only
  // because -0.11 turned the blade. The 0 case is also a released stick.
  const Case seq[] = {
      {0.5f, false}, {-0.05f, false}, {-0.1f, false},  // at or inside a tenth: kept
      {-0.11f, true}, {0.f, true},     {0.1f, true},    // turned, then kept
      {0.6f, false},  {-1.f, true},
  };
  for (const Case& c : seq) {
    SCOPED_TRACE(c.x);
    Push(d.pd(0), {c.x, 0});
    d.Step(1);
    EXPECT_EQ(k->sp->flipX, c.flipped);
  }
}

TEST(KatanaCycle, FireIsBoundShownOnEachFiringAndGoesOut) {
  for (int team : {0, 1, 3}) {
    SCOPED_TRACE(team);
    // The opponent's team is the next one round, so team 3 meets (3 + 1) % 4 = 0 and the sides
    // always differ.
    WeaponDuel d({.prefabs = {"Katana", ""}, .teams = {team, (team + 1) % 4}, .spacing = 20.f});
    auto* k = d.weaponAs<KatanaCont>(0);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->fire, nullptr);
    // Bound at set-up to the blade, the holder and the side.
    EXPECT_EQ(k->fire->rbLink.get(), k->Rb);
    EXPECT_EQ(k->fire->playDir.get(), d.pd(0));
    EXPECT_EQ(k->fire->teamEffect, team);
    GameObject* fire = k->fire->gameObject();
    EXPECT_EQ(fire->layer(), Layers::kWeaponAbility[static_cast<size_t>(team)]);
    EXPECT_FALSE(fire->activeSelf());
    const int burn = fire->GetComponent<DestroyInTime>()->timeToDesactive;
    ASSERT_GT(burn, 0);
    // These 99 steps and the aiming step inside Fire make 100, so the release falls on step 101.
    d.Step(99);
    for (int shot = 0; shot < 2; ++shot) {
      SCOPED_TRACE(shot);
      Fire(d, 0, {0.7f, 0.7f});
      EXPECT_TRUE(k->DashAttack->enabled());
      EXPECT_TRUE(fire->activeSelf());
      EXPECT_EQ(k->sp->color, kKatanaCont.cooldown);
      d.Step(burn);
      EXPECT_FALSE(fire->activeSelf());
      // Waits out the cooldown so the second pass can arm again; that pass checks the same fire
      // object is shown anew.
      d.Step(k->TimeAbilityActiveMax);
    }
  }
}

TEST(KatanaCycle, FireHurtsTheOtherSideAndCountsForTheHolder) {
  WeaponDuel d({.prefabs = {"Katana", ""}, .teams = {2, 0}, .spacing = 6.f});
  auto* referee = d.world.engine().scene().CreateGameObject("Referee")->AddComponent<StickmanManag>();
  referee->SetEnabled(false);  // only its tally is wanted
  auto* k = d.weaponAs<KatanaCont>(0);
  GameObject* fire = k->fire->gameObject();
  d.Step(100);
  // Lit directly instead of through Fire, so no dash is started.
  fire->SetActive(true);
  // The opponent's head put in the flames.
  d.pd(1)->tete->SetPosition(Vec2(fire->transform()->position()));
  d.Step(2);
  EXPECT_LT(d.hp[1]->Hp, 1.f);
  EXPECT_EQ(d.hp[0]->Hp, 1.f);
  EXPECT_GT(referee->stats[d.pd(0)].damageDealt, 0.f);
}

TEST(KatanaSlash, DrivesTheBladeAlongTheAimWithAStreak) {
  WeaponDuel d({.prefabs = {"Katana", ""}, .spacing = 20.f});
  auto* k = d.weaponAs<KatanaCont>(0);
  auto* slash = k->GetComponent<SwordDash>();
  d.Step(99);
  // Taken before Fire, so the travel measured below includes the steps Fire itself runs.
  const Vec2 from = k->Rb->position();
  Fire(d, 0, {1, 0});
  ASSERT_NE(slash->Flow.get(), nullptr);
  EXPECT_TRUE(slash->Flow->activeSelf());
  d.Step(k->weapData->ActiveDurationAt(0));
  EXPECT_FALSE(slash->enabled());
  EXPECT_FALSE(slash->Flow->activeSelf());
  EXPECT_GT(k->Rb->position().x - from.x, 2.f);
}

// Real matches of the katana against the sword, until one where the fire is lit; it never
// burns past its time.
TEST(KatanaMatch, FireLightsAndGoesOut) {
  int lit = 0;
  for (uint64_t seed = 1; seed <= 8 && lit == 0; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kKatana, seed);
    HeadlessMatch m(o);
    int run = 0, longest = 0, burn = 0;
    while (m.Step()) {
      bool on = false;
      for (KatanaCont* k : FindObjectsOfType<KatanaCont>(true))
        if (k->fire && k->fire->gameObject()->activeInHierarchy()) {
          on = true;
          burn = k->fire->GetComponent<DestroyInTime>()->timeToDesactive;
        }
      // Going out resets the run, so separate firings don't add up: 5 lit steps, a gap, then 3
      // give a longest of 5.
      run = on ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    lit += longest > 0 ? 1 : 0;
    // In a match where the fire never lights both are 0 and this passes, so the count after the
    // loop is what proves it lit.
    EXPECT_LE(longest, burn);
  }
  EXPECT_GT(lit, 0);
}
