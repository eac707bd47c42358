#include <gtest/gtest.h>

#include <set>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/double_saber/SaberCont.h"

using namespace game;

// Seeded bot matches, double saber against sword: it fires in every one and hurts the sword's
// holder in most, its hits are credited to its holder, and both stances and both powers come
// out across them.
TEST(DoubleSaberMatch, FiresBothStancesAndBothPowersAndCreditsItsHits) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0;
  std::set<bool> stances;
  std::set<int> powers;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kDoubleSaber, seed));
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<SaberCont>(true);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Abilities.size(), 2u);
    const PlayerDirection* holder = c->playDir;
    while (m.Step()) {
      stances.insert(c->stance);
      for (int n = 0; n < 2; ++n)
        if (c->Abilities[static_cast<size_t>(n)]->enabled()) powers.insert(n);
    }
    const MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_FALSE(r.nonFinite);
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kDoubleSaber);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_EQ(stances, (std::set<bool>{false, true}));
  EXPECT_EQ(powers, (std::set<int>{0, 1}));
}
