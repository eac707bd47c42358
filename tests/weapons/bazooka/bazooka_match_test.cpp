#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "match/health/CharHP.h"
#include "match/health/TournateState.h"
#include "support/BotDuel.h"
#include "weapons/bazooka/BazookaBanana.h"
#include "weapons/bazooka/BazookaCont.h"
#include "weapons/bazooka/banana.h"

using namespace game;

// Bot matches of the bazooka against the sword: it fires in every match, its hits are
// credited to its holder, and its bananas set fighters spinning.
TEST(BazookaMatch, FiresInEveryMatchAndItsBananasStun) {
  int credited = 0, stunned = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kBazooka, seed, 4000));
    BazookaBanana* shot = nullptr;
    bool spun = false;
    while (m.Step()) {
      if (!shot) {
        auto* baz = FindObjectOfType<BazookaCont>(true);
        shot = baz ? dynamic_cast<BazookaBanana*>(baz->BananaShot) : nullptr;
        if (!shot) continue;
      }
      // A banana that has just struck a fighter now spinning.
      for (int i = 0; i < static_cast<int>(shot->bullets.size()) && !spun; ++i) {
        const Rigidbody2D* b = shot->Bullet(i);
        const banana* ban = b ? b->GetComponent<banana>() : nullptr;
        const CharHP* hp = ban ? ban->unit.get() : nullptr;
        spun = hp && hp->stunTurn && hp->stunTurn->Active;
      }
    }
    ASSERT_NE(shot, nullptr);
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kBazooka);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    credited += r.places[0].damageDealt > 0;
    stunned += spun;
  }
  EXPECT_GT(credited, 10);
  EXPECT_GT(stunned, 0);
  RecordProperty("banana_stun_matches", stunned);
}
