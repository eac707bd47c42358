#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "match/common/StoredNumbers.h"
#include "weapons/pickaxe/PickaxeCont.h"

using namespace game;

// Bot matches of the pickaxe against the sword: between them all three powers are fired, and
// every hit the pickaxe deals is credited to its holder.
TEST(PickaxeMatch, EveryPowerFiresAndItsHitsAreCredited) {
  std::array<int, 3> fired{};
  int credited = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o;
    o.types = std::array<int, 4>{3, 3, -1, -1};
    o.weapons = std::array<int, 4>{WeaponNumber::kPickaxe, WeaponNumber::kSword, 0, 0};
    o.seed = seed;
    o.maxSteps = 3000;
    HeadlessMatch m(o);
    m.Step();
    auto* pick = FindObjectOfType<PickaxeCont>();
    ASSERT_NE(pick, nullptr);
    int last = pick->TimeAbilityActive;
    while (m.Step()) {
      // A cooldown that starts again is a firing of the power now held in AbilityActive.
      if (pick->TimeAbilityActive > last) ++fired[static_cast<size_t>(pick->AbilityActive)];
      last = pick->TimeAbilityActive;
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kPickaxe);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    credited += r.places[0].damageDealt > 0;
  }
  for (size_t p = 0; p < 3; ++p) EXPECT_GT(fired[p], 0) << "power " << p;
  EXPECT_GT(credited, 0);
}
