#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/core/Engine.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "scenes/MatchScene.h"
#include "weapons/boots/BootsCont.h"
#include "weapons/boots/BootsDash.h"

using namespace game;

// Bot matches of the boots against the sword: the kick fires, its blast goes off, and a dead
// wearer's balance stays off whatever its boots touch afterwards.
TEST(BootsMatch, BotsKickAndTheDeadStayLimp) {
  int blasts = 0, fired = 0, deaths = 0;
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kBoots, seed);
    HeadlessMatch m(o);
    m.Step();
    MatchSceneRefs* refs = MatchSceneRefs::Find();
    ASSERT_NE(refs, nullptr);
    PlayerDirection* wearer = refs->playDir[0].get();
    ASSERT_NE(wearer, nullptr);
    auto* boots = wearer->gameObject()->GetComponentInChildren<BootsCont>(true);
    ASSERT_NE(boots, nullptr);
    auto* dash = boots->GetComponent<BootsDash>();
    bool shown = false;
    while (m.Step()) {
      GameObject* blast = dash->ExplosionBoots.get();
      if (blast && blast->activeSelf() && !shown) ++blasts;
      shown = blast && blast->activeSelf();
      if (refs->health[0]->death) {
        for (Equilibre* e : wearer->corps) ASSERT_FALSE(e->enabled()) << "step " << m.steps();
      }
    }
    // A few steps past the end: the dead lie limp.
    for (int i = 0; i < 50; ++i) m.engine().StepOnce();
    if (refs->health[0]->death) {
      ++deaths;
      for (Equilibre* e : wearer->corps) EXPECT_FALSE(e->enabled());
    }
    MatchResult r = m.Result();
    fired += r.places[0].abilitiesFired;
  }
  EXPECT_GT(fired, 0);
  EXPECT_GT(blasts, 0);
  RecordProperty("deaths", deaths);
}
