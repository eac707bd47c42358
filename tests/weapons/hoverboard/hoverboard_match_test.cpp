#include <gtest/gtest.h>

#include <array>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match/combat/CollisionWeapon.h"
#include "match/common/StoredNumbers.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/HeldOff.h"
#include "support/BotDuel.h"
#include "weapons/hoverboard/overBoardCont.h"
#include "weapons/hoverboard/overBoardStance.h"

using namespace game;

namespace {
std::array<float, 5> HitValues(const CollisionWeapon* c) {
  return {c->DAMAGE, c->chocpowerWeapon, c->chocpowerTete, c->chocpowerMember, c->chocpowerSmallMember};
}
}  // namespace

// Seeded bot matches, hoverboard against sword: the board is used in every one and hurts the
// sword's holder in most, with its hits credited to its holder; no switch outlasts the
// time-out, the hit values are the set-up ones whenever the board is held, and a living
// holder has its legs at the end (a rider once the board is back) unless its own state holds
// them off.
TEST(HoverboardMatch, UsedCreditedNeverStuckMidSwitchAndLegsBack) {
  testsupport::CreditWatch credits;
  constexpr int kMatches = 20;
  int hurt = 0, rode = 0;
  for (uint64_t seed = 1; seed <= kMatches; ++seed) {
    SCOPED_TRACE(seed);
    credits.Clear();
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kHoverboard, seed, 3000));
    m.Step();
    auto* c = m.engine().scene().FindObjectOfType<overBoardCont>(true);
    ASSERT_NE(c, nullptr);
    const PlayerDirection* holder = c->playDir;
    ASSERT_NE(holder, nullptr);
    overBoardStance* sw = c->StanceSwitch;
    const std::array<float, 5> set = HitValues(c->colWeap[0]);
    bool stuck = false, wrongValues = false, riding = false;
    while (m.Step()) {
      stuck = stuck || (sw->enabled() && sw->Elapsed() > kStanceSwitch.timeOut);
      if (!c->stance && !sw->enabled()) wrongValues = wrongValues || HitValues(c->colWeap[0]) != set;
      riding = riding || (c->stance && !sw->enabled());
    }
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(wrongValues);
    if (riding) ++rode;
    MatchResult r = m.Result();
    ASSERT_FALSE(r.places.empty());
    EXPECT_EQ(r.places[0].weapon, WeaponNumber::kHoverboard);
    EXPECT_GT(r.places[0].abilitiesFired, 0);
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    if (r.places[0].damageDealt > 0) ++hurt;
    // A switch still running at the end finishes within its time-out; then the legs are back.
    if (holder->CharData && !holder->CharData->death) {
      for (int i = 0; i <= kStanceSwitch.timeOut && sw->enabled(); ++i) m.engine().StepOnce();
      EXPECT_FALSE(sw->enabled());
      // A rider's legs are the switch's until the board goes back: one more use returns it.
      if (c->stance) {
        c->activePower(0, c->numTeam);
        for (int i = 0; i <= kStanceSwitch.timeOut && sw->enabled(); ++i) m.engine().StepOnce();
        EXPECT_FALSE(c->stance || sw->enabled());
      }
      // Legs off only where the fighter's own state (a drop, a stun) keeps them off.
      for (const Jambe* j : holder->jambes) EXPECT_TRUE(j->enabled() || HeldOffByFighterState(*holder, j));
    }
  }
  EXPECT_GT(hurt, kMatches / 2);
  EXPECT_GT(rode, 0);
}
