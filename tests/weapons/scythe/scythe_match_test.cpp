/*
 * Plays four seeded bot matches and inspects the scythe's sweep object after the steps, failing if
 * it is active while its ability is disabled.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match/common/StoredNumbers.h"
#include "weapons/scythe/ScytheCont.h"
#include "weapons/scythe/ScytheReap.h"

using namespace game;

// Bot duels of scythe against sword: the sweep is shown, and never outlives its ability.
TEST(ScytheMatch, SweepShownAndNeverLeftOn) {
  int shown = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kScythe, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* scythe = m.engine().scene().FindObjectOfType<ScytheCont>();
    ASSERT_NE(scythe, nullptr);
    // Held as a Ref because check() tests it again on later steps and skips once it reads null.
    Ref<ScytheReap> reap(scythe->GetComponent<ScytheReap>());
    bool leftOn = false;
    bool wasShown = false;
    auto check = [&] {
      if (!reap) return;
      GameObject* s = reap->sweep.get();
      if (!s || !s->activeSelf()) return;
      wasShown = true;
      leftOn = leftOn || !reap->enabled();
    };
    while (m.Step() && !leftOn) check();
    // The loop skips check() when Step() returns false, so the final state is inspected here.
    check();
    EXPECT_FALSE(leftOn) << "at step " << m.steps();
    shown += wasShown;
  }
  // One match out of the four showing a sweep is enough.
  EXPECT_GT(shown, 0);
}
