#include <gtest/gtest.h>

#include <cmath>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/blades/BladesCont.h"
#include "weapons/blades/elecBlade.h"

using namespace game;

// Bot duels of blades against sword over the acceptance seeds: the arc comes up and strikes,
// and at each match end either blade is in its hand or on its way back within the recall's
// time-out.
TEST(BladesMatch, ArcComesUpAndNoBladeIsLost) {
  int arcs = 0, struck = 0, hurt = 0, thrown = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kBlades, seed));
    m.Step();
    auto* cont = m.engine().scene().FindObjectOfType<BladesCont>();
    ASSERT_NE(cont, nullptr);
    auto* spark = cont->elec->gameObject()->GetComponent<elecBlade>();
    ASSERT_NE(spark, nullptr);
    bool arc = false, out = false, strike = false;
    while (m.Step()) {
      arc = arc || cont->ArcUp();
      strike = strike || spark->active;
      out = out || !cont->Held(0);
    }
    arcs += arc ? 1 : 0;
    struck += strike ? 1 : 0;
    thrown += out ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
      if (cont->Held(i)) continue;
      EXPECT_LE(cont->CountOf(i), kBladesCycle.recallTimeout) << "blade " << i;
      const Vec2 p = cont->rbBlades[static_cast<size_t>(i)]->position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    const MatchResult r = m.Result();
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kBlades);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    if (r.places[0].damageDealt > 0) ++hurt;
  }
  EXPECT_GT(arcs, 0);
  EXPECT_GT(struck, 0);
  EXPECT_GT(thrown, 10);
  EXPECT_GT(hurt, 10);
}
