#include <gtest/gtest.h>

#include <set>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/core/Engine.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "scenes/MatchScene.h"
#include "weapons/dagger/DaggerCont.h"
#include "weapons/dagger/DaggerDash.h"

using namespace game;

// Bot matches of the dagger against the sword: the bots get through the whole series, both
// launches included, and the series starts over after the rest.
TEST(DaggerMatch, BotsLaunchBothDashesOfTheSeries) {
  std::set<int> launches;
  int series = 0;
  for (uint64_t seed : {1u, 2u, 4u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kDagger, seed);
    HeadlessMatch m(o);
    m.Step();
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    PlayerDirection* holder = refs->playDir[0].get();
    auto* dagger = holder->gameObject()->GetComponentInChildren<DaggerCont>(true);
    ASSERT_NE(dagger, nullptr);
    auto* dash = dagger->GetComponent<DaggerDash>();
    int restLeft = 0;
    while (m.Step() && !refs->health[0]->death) {
      if (dash->enabled() && dash->time == kDaggerDash.launchAt) launches.insert(dagger->numberOfUlt);
      // A rest begins when the cooldown jumps up to the series' rest.
      if (dagger->TimeAbilityActiveMax == kDaggerCont.seriesRest && dagger->TimeAbilityActive > restLeft) ++series;
      restLeft = dagger->TimeAbilityActive;
    }
  }
  EXPECT_EQ(launches, (std::set<int>{0, 1}));
  EXPECT_GT(series, 0);
}
