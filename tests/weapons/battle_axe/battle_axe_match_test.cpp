#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "weapons/battle_axe/BatteAxeHit.h"
#include "weapons/battle_axe/BattleAxeLaunch.h"
#include "weapons/battle_axe/BattleAxeWind.h"
#include "weapons/battle_axe/BattleAxedCont.h"

using namespace game;

// Bot matches of the battle axe against the sword: between them the three powers are fired,
// and whenever a match ends the axe is in its holder's hand unless a throw is still out.
TEST(BattleAxeMatch, EveryPowerFiresAndTheAxeEndsInHand) {
  std::array<int, 3> fired{};
  for (uint64_t seed : {2u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kBattleAxe, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* axe = FindObjectOfType<BattleAxedCont>();
    ASSERT_NE(axe, nullptr);
    const std::array<ABILITY_CLASS*, 3> powers{axe->GetComponent<BatteAxeHit>(), axe->GetComponent<BattleAxeLaunch>(),
                                               axe->GetComponent<BattleAxeWind>()};
    std::array<bool, 3> was{};
    while (m.Step()) {
      for (size_t p = 0; p < 3; ++p) {
        if (powers[p]->enabled() && !was[p]) ++fired[p];
        was[p] = powers[p]->enabled();
      }
    }
    auto* toss = axe->GetComponent<BattleAxeLaunch>();
    if (toss->Throw) continue;
    EXPECT_TRUE(axe->hj->enabled());
    EXPECT_EQ(axe->hj->connectedBody(), axe->rbAttached);
    EXPECT_LT((axe->Rb->position() - axe->rbAttached->position()).magnitude(), 3.5f);
  }
  for (size_t p = 0; p < 3; ++p) EXPECT_GT(fired[p], 0) << "power " << p;
}
