/*
 * Plays twenty seeded duels and, after each step, scans both bomb pools, noting the step at which
 * a bomb is first seen active. That note gives an exploded bomb its age to check against its own
 * limits. Match results are read after the step loop, and totals over the seeds last.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/HeadlessMatch.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/InstanteProjectil.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/DestroyInTime.h"
#include "support/BotDuel.h"
#include "weapons/bomb/BombCont.h"
#include "weapons/bomb/BombExplosion.h"

using namespace game;

// Bot matches of the bomb against the sword: it throws in every match, bombs blow up, and every
// bomb is back in its pool once its blast is over, never later than fuse plus blast.
TEST(BombMatch, BombsBlowUpAndEveryOneComesBack) {
  int blasts = 0, credited = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kBomb, seed, 4000));
    BombCont* cont = nullptr;
    std::map<const BombExplosion*, int> onSince;
    while (m.Step()) {
      if (!cont && !(cont = FindObjectOfType<BombCont>(true))) continue;
      for (ABILITY_CLASS* a : {cont->bomb, cont->megaBomb}) {
        auto* t = dynamic_cast<InstanteProjectil*>(a);
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < static_cast<int>(t->bullets.size()); ++i) {
          const Rigidbody2D* b = t->Bullet(i);
          const BombExplosion* f = b ? b->GetComponent<BombExplosion>() : nullptr;
          if (!f) continue;
          const bool on = b->gameObject()->activeSelf();
          auto it = onSince.find(f);
          if (on && it == onSince.end()) onSince[f] = m.steps();
          // Forgetting an idle bomb lets its next throw count from a new start; otherwise its age
          // would span both throws.
          if (!on && it != onSince.end()) onSince.erase(it);
          if (on && f->explose) {
            ASSERT_TRUE(f->Explosion->activeSelf()) << "a bomb outlived its blast";
            const int blastLife = f->Explosion->GetComponent<DestroyInTime>()->timeToDesactive;
            // The entry was stored above, so this lookup inserts nothing. First seen at step 100
            // with fuse 60 and blast 12, a bomb passes at 172 and fails at 173.
            ASSERT_LE(m.steps() - onSince[f], f->timeToDesactive + blastLife);
            if (f->Explosion->GetComponent<DestroyInTime>()->time == 0) ++blasts;
          }
        }
      }
    }
    ASSERT_NE(cont, nullptr);
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kBomb);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    // Adds at most one per match, so the final check needs damage in at least 11 of 20.
    credited += r.places[0].damageDealt > 0;
  }
  EXPECT_GT(blasts, 0);
  EXPECT_GT(credited, 10);
  RecordProperty("blasts", blasts);
}
