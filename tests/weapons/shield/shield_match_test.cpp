#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/PlayerDirection.h"
#include "support/BotDuel.h"
#include "weapons/shield/ShieldCont.h"
#include "weapons/shield/ShieldGrow.h"

using namespace game;

// Seeded bot matches, shield against sword: the shield fires in every one and hurts the sword's
// holder in most, its hits are credited to its holder, all three powers come out across them,
// and at each match's end, unless a growth is running, the hand, arm and body have the
// constraints the fighter gave them.
TEST(ShieldMatch, FiresEveryPowerCreditsItsHitsAndGivesTheBodiesBack) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0;
  std::set<int> fired;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kShield, seed, 3000));
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<ShieldCont>(true);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Abilities.size(), 3u);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    auto* grow = c->GetComponent<ShieldGrow>();
    ASSERT_NE(grow, nullptr);
    const size_t side = holder->mainsR[0] == c->rbAttached ? 0 : 1;
    const std::array<Rigidbody2D*, 3> bodies{c->rbAttached, holder->BrasR.at(side), holder->AvanceCorps};
    std::array<RigidbodyConstraints2D, 3> before{};
    for (size_t i = 0; i < 3; ++i) before[i] = bodies[i]->constraints();
    while (m.Step()) {
      for (int n = 0; n < 3; ++n)
        if (c->Abilities[static_cast<size_t>(n)]->enabled()) fired.insert(n);
    }
    if (!grow->grown()) {
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ(bodies[i]->constraints(), before[i]) << bodies[i]->gameObject()->name;
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kShield);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_EQ(fired, (std::set<int>{0, 1, 2}));
}
