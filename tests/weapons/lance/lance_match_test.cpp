#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "match/common/StoredNumbers.h"
#include "weapons/lance/LanceCont.h"
#include "weapons/lance/LanceRotOrb.h"

using namespace game;

// Bot matches of the lance against the sword: the orb shows in some match, and never stays on
// longer than its own life.
TEST(LanceMatch, TheOrbShowsAndAlwaysGoesOut) {
  int shown = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o;
    o.types = std::array<int, 4>{3, 3, -1, -1};
    o.weapons = std::array<int, 4>{WeaponNumber::kLance, WeaponNumber::kSword, 0, 0};
    o.seed = seed;
    o.maxSteps = 3000;
    HeadlessMatch m(o);
    m.Step();
    auto* lance = FindObjectOfType<LanceCont>();
    ASSERT_NE(lance, nullptr);
    auto* spin = lance->GetComponent<LanceRotOrb>();
    ASSERT_NE(spin, nullptr);
    int on = 0;
    while (m.Step()) {
      GameObject* orb = spin->orb.get();
      on = orb && orb->activeInHierarchy() ? on + 1 : 0;
      shown += on == 1;
      ASSERT_LT(on, 200) << "the orb stayed on";
    }
    EXPECT_EQ(m.Result().places[0].weapon, WeaponNumber::kLance);
  }
  EXPECT_GT(shown, 0);
}
