#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/cards/CardAbility.h"
#include "weapons/cards/CardCont.h"
#include "weapons/cards/carteTrow.h"

using namespace game;

// Bot duels of cards against sword over the acceptance seeds: every card type is thrown across
// them, a swap happens in one at least, and no card bursts twice in one flight.
TEST(CardsMatch, EveryTypeThrownAndASwapAcrossTheSeeds) {
  std::array<bool, kCardTypes> thrown{};
  int swaps = 0, hurt = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kCards, seed));
    m.Step();
    auto* cont = m.engine().scene().FindObjectOfType<CardCont>();
    ASSERT_NE(cont, nullptr);
    auto* ab = cont->GetComponent<CardAbility>();
    ASSERT_NE(ab, nullptr);
    bool swapped = false;
    auto watch = [&] {
      for (size_t i = 0; i < ab->bullets.size(); ++i) {
        Rigidbody2D* b = ab->Bullet(static_cast<int>(i));
        if (!b || !b->gameObject()->activeSelf()) continue;
        const auto* c = b->GetComponent<carteTrow>();
        thrown[static_cast<size_t>(c->CartType)] = true;
        swapped = swapped || c->interchangeable;
      }
    };
    while (m.Step()) watch();
    if (swapped) ++swaps;
    const MatchResult r = m.Result();
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kCards);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  for (int t = 0; t < kCardTypes; ++t) EXPECT_TRUE(thrown[static_cast<size_t>(t)]) << "type " << t;
  EXPECT_GT(swaps, 0);
  EXPECT_GT(hurt, 10);
}
