#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/core/Engine.h"
#include "match/common/StoredNumbers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "weapons/circular_saw/CircularSawCont.h"
#include "weapons/circular_saw/CircularSawGrow.h"

using namespace game;

// Bot matches of the saw against the sword: at every match's end a blade that is not growing
// is back at its rest size, the saw rides a surface in one of them at least, and its hits are
// credited to its holder. Most matches end with the blade grown: seed 10 is one that does not.
TEST(CircularSawMatch, RestAtEveryEndAndARide) {
  int rides = 0, grown = 0;
  float dealt = 0;
  const std::array<uint64_t, 6> seeds{1, 2, 3, 4, 10, 6};
  for (uint64_t seed : seeds) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kCircularSaw, seed);
    HeadlessMatch m(o);
    CircularSawCont* saw = nullptr;
    bool rode = false;
    while (m.Step()) {
      if (!saw) saw = FindObjectOfType<CircularSawCont>();
      if (saw && saw->secondControl > 0) rode = true;
    }
    ASSERT_NE(saw, nullptr);
    dealt += m.Result().places.at(0).damageDealt;  // its hits count for its holder
    rides += rode;
    auto* growth = dynamic_cast<CircularSawGrow*>(saw->DashAttack);
    ASSERT_NE(growth, nullptr);
    if (growth->grown()) {
      ++grown;
      continue;
    }
    EXPECT_EQ(saw->transform()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(growth->cc->radius(), kCircularSawGrow.restRadius);
    for (BoxCollider2D* tooth : saw->scie) EXPECT_EQ(tooth->transform()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(saw->gameObject()->layer(), Layers::kWeapon[0]);
  }
  EXPECT_GT(dealt, 0.f);
  EXPECT_GT(rides, 0);
  EXPECT_LT(grown, static_cast<int>(seeds.size()));  // the rest was looked at in one match at least
}
