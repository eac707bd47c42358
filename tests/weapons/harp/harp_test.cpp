#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/HeadlessMatch.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/PooledShotAbility.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "support/WeaponDuel.h"
#include "weapons/harp/HarpAbilities.h"
#include "weapons/harp/HarpCont.h"

using namespace game;

namespace {

void Release(testsupport::WeaponDuel& d) {
  testsupport::FighterWorld::SetStick(d.pd(0), {1, 0});
  d.Step(1);
  testsupport::FighterWorld::SetStick(d.pd(0), {});
  d.Step(1);
}

}  // namespace

// The indicator turns upside down past -0.1 of the stick's x and back past 0.1; in between it
// keeps its last mirroring.
TEST(HarpCont, IndicatorMirrorsToTheAimSide) {
  testsupport::WeaponDuel d({.prefabs = {"Harp", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<HarpCont>(0);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->TemplateComplete());
  ASSERT_NE(c->gameObject()->GetComponent<HarpAbilities>(), nullptr);
  struct Case {
    float x;
    bool flipped;
  };
  // The start delay keeps the harp unarmed throughout.
  const Case cases[] = {{0.5f, false}, {-0.1f, false}, {0.f, false},  {-0.11f, true}, {-0.5f, true},
                        {0.05f, true}, {0.1f, true},   {-0.05f, true}, {0.11f, false}, {0.f, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    testsupport::FighterWorld::SetStick(d.pd(0), {k.x, std::sqrt(1 - k.x * k.x)});
    d.Step(1);
    ASSERT_NEAR(c->direction.x, k.x, 1e-4f);
    EXPECT_EQ(c->sp->flipY, k.flipped);
    EXPECT_FALSE(c->sp->flipX);
  }
}

// Each release fires the ability of the drawn power, with the harp's variant as its number,
// paints the indicator white and takes that power's cooldown; the next draw shows its colour.
TEST(HarpCont, EachReleaseFiresTheDrawnPowersAbility) {
  testsupport::WeaponDuel d({.prefabs = {"Harp", ""}, .spacing = 30.f});
  auto* c = d.weaponAs<HarpCont>(0);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->Abilities.size(), 3u);
  d.Step(1);
  EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
  testsupport::FighterWorld::SetStick(d.pd(0), {});
  d.Step(110);
  std::set<int> fired;
  for (int round = 0; round < 30 && fired.size() < 3; ++round) {
    const int n = c->AbilityActive;
    Release(d);
    auto* ab = dynamic_cast<PooledShotAbility*>(c->Abilities[static_cast<size_t>(n)]);
    ASSERT_NE(ab, nullptr);
    EXPECT_TRUE(ab->enabled()) << n;
    EXPECT_EQ(ab->numAb, c->TypeWeapon);
    EXPECT_EQ(ab->TeamAbi, c->numTeam);
    // A note of its pool is out, bound to the holder's team.
    bool flying = false;
    for (const auto& b : ab->bullets)
      if (b && !PooledShotAbility::IsIdle(b.get())) {
        flying = true;
        EXPECT_EQ(b->gameObject()->layer(), Layers::kWeaponAbility[static_cast<size_t>(c->numTeam)]);
      }
    EXPECT_TRUE(flying) << n;
    EXPECT_EQ(c->sp->color, Color::white());
    EXPECT_EQ(c->TimeAbilityActiveMax, c->weapData->CooldownAt(n));
    fired.insert(n);
    d.Step(c->TimeAbilityActive);
    EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
  }
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2}));
}

// Seeded bot matches, harp against sword: the harp fires in every one, all three powers come
// out across them, and whatever hurts the sword's holder is credited to the harp's.
TEST(HarpMatch, FiresEveryPowerAndItsHitsAreCredited) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0;
  std::set<int> fired;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kHarp, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<HarpCont>(true);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Abilities.size(), 3u);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    while (m.Step()) {
      for (int n = 0; n < 3; ++n)
        if (c->Abilities[static_cast<size_t>(n)]->enabled()) fired.insert(n);
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kHarp);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2}));
}
