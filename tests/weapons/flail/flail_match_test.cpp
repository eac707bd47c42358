#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "weapons/flail/FlailCont.h"
#include "weapons/flail/FlailExplosion.h"

using namespace game;

// Bot matches of the flail against the sword: the ball is never left frozen with no throw
// running, the blasts are shown, and the flail's hits are credited to its holder.
TEST(FlailMatch, NoBallLeftHangingBlastsShownHitsCredited) {
  int blasts = 0;
  float dealt = 0;
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kFlail, seed, 4000);
    HeadlessMatch m(o);
    FlailCont* flail = nullptr;
    bool shown = false;
    int stray = 0;
    while (m.Step()) {
      if (!flail) flail = FindObjectOfType<FlailCont>();
      if (!flail) continue;
      const FlailExplosion* x = flail->exploseFlail;
      if (flail->rb->constraints() != RigidbodyConstraints2D::None && !x->enabled()) ++stray;
      const bool now = x->explose1.get() && x->explose1->activeSelf();
      if (now && !shown) ++blasts;
      shown = now;
    }
    ASSERT_NE(flail, nullptr);
    EXPECT_EQ(stray, 0);
    dealt += m.Result().places.at(0).damageDealt;
  }
  EXPECT_GT(blasts, 0);
  EXPECT_GT(dealt, 0.f);
}
