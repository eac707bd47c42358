#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/boomerang/BoomerangCont.h"
#include "weapons/boomerang/BoomerangLaunch.h"

using namespace game;

// Bot matches of the boomerang against the sword, the second fighter on team 1 or on team 2:
// the boomerang is thrown, never stays out past its time-out, ends each match in the hand or
// out for less than that, and a hit on a fighter of either team sends it through everything.
TEST(BoomerangMatch, ThrownAlwaysBackAndPassingThroughOnAHit) {
  for (int foeTeam : {1, 2}) {
    int passed = 0;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(testing::Message() << "team " << foeTeam << ", seed " << seed);
      HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kBoomerang, seed, 3000);
      o.teams = std::array<int, 4>{0, foeTeam, 0, 0};
      HeadlessMatch m(o);
      m.Step();
      auto* boom = FindObjectOfType<BoomerangCont>();
      ASSERT_NE(boom, nullptr);
      BoomerangLaunch* toss = boom->LaunchGrappin;
      int out = 0;
      while (m.Step()) {
        out = toss->enabled() ? out + 1 : 0;
        ASSERT_LE(out, kBoomerangLaunch.flightTimeout + 1);
        passed += boom->gameObject()->layer() == Layers::kNothing && toss->enabled();
      }
      const PlaceResult p = m.Result().places[0];
      EXPECT_EQ(p.weapon, WeaponNumber::kBoomerang);
      EXPECT_GT(p.abilitiesFired, 0);
      if (toss->enabled()) {
        EXPECT_LT(toss->timeToRetakeBoomerang, kBoomerangLaunch.flightTimeout);
      } else {
        EXPECT_TRUE(boom->hj->enabled());
        EXPECT_LT((boom->Rb->position() - boom->rbAttached->position()).magnitude(), 2.5f);
      }
    }
    EXPECT_GT(passed, 0) << "team " << foeTeam;
  }
}
