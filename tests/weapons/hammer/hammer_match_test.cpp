#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "match/common/StoredNumbers.h"
#include "weapons/hammer/HammerCont.h"
#include "weapons/hammer/HammerRotation.h"

using namespace game;

// Bot matches of the hammer against the sword: the whirl catches and drags the foe at least
// once, and the holder's torso is free to turn again after every whirl.
TEST(HammerMatch, TheWhirlDragsTheFoe) {
  int drags = 0;
  for (uint64_t seed : {3u, 8u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kHammer, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* hammer = FindObjectOfType<HammerCont>();
    ASSERT_NE(hammer, nullptr);
    auto* whirl = hammer->GetComponent<HammerRotation>();
    bool whirling = false;
    while (m.Step()) {
      // A strike recorded in this step's contacts is dragged on the next.
      if (hammer->frappe) ++drags;
      if (whirling && !whirl->enabled()) {
        EXPECT_FALSE(hammer->playDir->rb2->freezeRotation());
        EXPECT_FALSE(hammer->playDir->AvanceCorps->freezeRotation());
      }
      whirling = whirl->enabled();
    }
  }
  EXPECT_GT(drags, 0);
}
