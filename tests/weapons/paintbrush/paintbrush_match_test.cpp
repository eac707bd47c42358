#include <gtest/gtest.h>

#include <set>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "match/effects/Encre.h"
#include "support/BotDuel.h"
#include "weapons/paintbrush/PaintbrushCont.h"
#include "weapons/paintbrush/PaintbrushInk.h"

using namespace game;

// Seeded bot matches, paintbrush against sword: the brush fires in every one and hurts the
// sword's holder in most, whatever hurts it is credited to the brush's holder, and its shots
// tie something to the brush or set into solid ink.
TEST(PaintbrushMatch, FiresCreditsItsHitsAndInksSomething) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0;
  std::set<int> states;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kPaintbrush, seed, 3000));
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<PaintbrushCont>(true);
    ASSERT_NE(c, nullptr);
    auto* ink = dynamic_cast<PaintbrushInk*>(c->DashAttack);
    ASSERT_NE(ink, nullptr);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    while (m.Step()) {
      for (const auto& b : ink->bullets)
        if (Rigidbody2D* shot = b.get())
          if (auto* e = shot->GetComponent<Encre>()) states.insert(e->state);
    }
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kPaintbrush);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_TRUE(states.count(Encre::Linked) || states.count(Encre::BarMade) || states.count(Encre::CrateMade));
}
