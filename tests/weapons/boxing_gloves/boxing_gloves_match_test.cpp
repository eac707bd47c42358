#include <gtest/gtest.h>

#include <set>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/HingeJoint2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/boxing_gloves/BoxingCont.h"
#include "weapons/boxing_gloves/BoxingFlurry.h"

using namespace game;

// Seeded bot matches, boxing gloves against sword: they fire in every one and hurt the sword's
// holder in most, and their hits are credited to their holder. The bots release soon after
// each cooldown, so the dash is what they fire; a flurry is also started by hand at step 300
// of each match, and every flurry that ends leaves both gloves hinged.
TEST(BoxingGlovesMatch, FiresCreditsItsHitsAndEveryFlurryEndsHinged) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  constexpr int kForcedAt = 300;
  int hurt = 0, flurriesEnded = 0;
  std::set<int> fired;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kBoxingGloves, seed));
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<BoxingCont>(true);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Abilities.size(), 2u);
    auto* flurry = c->GetComponent<clawMuliAttack>();
    ASSERT_NE(flurry, nullptr);
    const PlayerDirection* holder = c->playDir;
    int step = 1;
    bool wasRunning = false;
    while (m.Step()) {
      if (++step == kForcedAt && c->isActiveAndEnabled() && !flurry->running()) c->activePower(1, c->numTeam);
      if (c->Abilities[0]->enabled()) fired.insert(0);
      if (wasRunning && !flurry->running()) {
        ++flurriesEnded;
        EXPECT_TRUE(c->hjGloves[0]->enabled() && c->hjGloves[1]->enabled());
      }
      wasRunning = flurry->running();
    }
    const MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_FALSE(r.nonFinite);
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kBoxingGloves);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_TRUE(fired.count(0));
  EXPECT_GT(flurriesEnded, 0);
}
