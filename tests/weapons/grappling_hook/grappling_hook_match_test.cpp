#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/grappling_hook/GrappinCont.h"
#include "weapons/grappling_hook/GrappinShot.h"

using namespace game;

// Bot matches of the grappling hook against the sword: the hook is fired, holds on something
// in some match, and every shot is stowed again within 300 steps.
TEST(GrapplingHookMatch, ShotsHoldAndAreAlwaysStowedAgain) {
  int holds = 0;
  float dealt = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kGrapplingHook, seed, 3000));
    m.Step();
    auto* hook = FindObjectOfType<GrappinCont>();
    ASSERT_NE(hook, nullptr);
    GrappinShot* shot = hook->LaunchGrappin;
    int out = 0;
    bool held = false;
    while (m.Step()) {
      out = shot->isGrab ? 0 : out + 1;
      ASSERT_LE(out, 300);
      holds += shot->Contact && !held;
      held = shot->Contact;
    }
    const PlaceResult p = m.Result().places[0];
    EXPECT_EQ(p.weapon, WeaponNumber::kGrapplingHook);
    EXPECT_GT(p.abilitiesFired, 0);
    dealt += p.damageDealt;
  }
  EXPECT_GT(holds, 0);
  EXPECT_GT(dealt, 0.f);
}
