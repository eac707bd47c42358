#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/core/Engine.h"
#include "match/common/StoredNumbers.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/spear/SpearAttack.h"
#include "weapons/spear/SpearCont.h"

using namespace game;

// Bot matches of the spear against the sword: at every match's end the anchor is at rest unless
// a thrust is running, both kinds of thrust are fired across them, and its hits are credited.
// The charged thrust needs the bot to hold off long after a cooldown, which few matches show:
// seed 11 is one.
TEST(SpearMatch, AnchorAtRestAtEveryEndAndBothKindsFired) {
  int quick = 0, charged = 0, running = 0;
  float dealt = 0;
  const std::array<uint64_t, 5> seeds{1, 2, 3, 4, 11};
  for (uint64_t seed : seeds) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kSpear, seed);
    HeadlessMatch m(o);
    SpearCont* spear = nullptr;
    int lastCooldown = 0;
    while (m.Step()) {
      if (!spear) spear = FindObjectOfType<SpearCont>();
      if (!spear) continue;
      // A fire sets the cooldown to its full length.
      if (spear->TimeAbilityActive == spear->TimeAbilityActiveMax && lastCooldown != spear->TimeAbilityActive)
        ++(spear->SpearAtt->AbilityMelee ? charged : quick);
      lastCooldown = spear->TimeAbilityActive;
    }
    ASSERT_NE(spear, nullptr);
    dealt += m.Result().places.at(0).damageDealt;  // its hits count for its holder
    if (spear->SpearAtt->holding()) {
      ++running;
      continue;
    }
    EXPECT_EQ(spear->hj->anchor(), (Vec2{0, 0}));
    EXPECT_FALSE(spear->SpearAtt->rbSpear->freezeRotation());
  }
  EXPECT_GT(dealt, 0.f);
  EXPECT_GT(quick, 0);
  EXPECT_GT(charged, 0);
  EXPECT_LT(running, static_cast<int>(seeds.size()));
}
