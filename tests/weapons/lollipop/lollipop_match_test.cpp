#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match/combat/CollisionWeapon.h"
#include "match/common/StoredNumbers.h"
#include "support/BotDuel.h"
#include "weapons/lollipop/LollipopCont.h"
#include "weapons/lollipop/LollipopGrab.h"

using namespace game;

// Bot duels of the lollipop against the sword: some dash grabs, the lollipop's hits are credited
// to its holder, and whenever no swing runs (each step and at the end) its damage is the
// template's.
TEST(LollipopMatch, GrabsHappenAndTheDamageComesBackAfterEach) {
  int grabs = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    testsupport::CreditWatch credits;
    HeadlessMatch m(testsupport::BotDuel(WeaponNumber::kLollipop, seed, 3000));
    m.Step();
    auto* lollipop = m.engine().scene().FindObjectOfType<LollipopCont>();
    ASSERT_NE(lollipop, nullptr);
    Ref<LollipopCont> held(lollipop);
    auto* grab = lollipop->GetComponent<LollipopGrab>();
    const float base = grab->baseDam;
    PlayerDirection* holder = lollipop->playDir;
    bool ok = true, swinging = false;
    auto check = [&] {
      if (!held) return;
      if (grab->Lowered()) {
        grabs += !swinging;
        swinging = true;
        return;
      }
      swinging = false;
      ok = ok && lollipop->colWeap[0]->DAMAGE == base;
    };
    while (m.Step() && ok) check();
    check();
    EXPECT_TRUE(ok) << "at step " << m.steps();
    EXPECT_TRUE(credits.AllCreditedTo(holder));
    EXPECT_EQ(m.Result().places[0].weapon, WeaponNumber::kLollipop);
  }
  EXPECT_GT(grabs, 0);
}
