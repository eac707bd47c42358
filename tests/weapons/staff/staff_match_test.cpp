#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match/common/StoredNumbers.h"
#include "match/combat/CollisionWeapon.h"
#include "weapons/staff/StaffAbility.h"
#include "weapons/staff/StaffCont.h"

using namespace game;

namespace {
std::array<float, 5> HitValues(const CollisionWeapon* c) {
  return {c->DAMAGE, c->chocpowerMember, c->chocpowerSmallMember, c->chocpowerTete, c->chocpowerWeapon};
}
}  // namespace

// Bot duels of staff against sword: whenever no growth runs, on every step and at the end, the
// staff is at its rest length with the template's hit values; and the growth is used.
TEST(StaffMatch, BackToRestWheneverNoGrowthRuns) {
  int grew = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kStaff, seed, 3000);
    HeadlessMatch m(o);
    m.Step();
    auto* staff = m.engine().scene().FindObjectOfType<StaffCont>();
    ASSERT_NE(staff, nullptr);
    Ref<StaffCont> held(staff);
    auto* grow = staff->GetComponent<StaffAbility>();
    // The template's own values, from a fresh copy.
    GameObject* fresh = Instantiate("Staff");
    ASSERT_NE(fresh, nullptr);
    const std::array<float, 5> base = HitValues(fresh->GetComponent<StaffCont>()->colWeap[0]);
    Destroy(fresh);
    bool ok = true;
    bool growing = false;
    auto check = [&] {
      if (!held) return;
      if (grow->abilityElarg) {
        growing = true;
        return;
      }
      if (growing) {
        ++grew;
        growing = false;
      }
      ok = ok && staff->transform()->localScale().x == 1.f && HitValues(staff->colWeap[0]) == base;
    };
    while (m.Step() && ok) check();
    check();
    EXPECT_TRUE(ok) << "at step " << m.steps();
  }
  EXPECT_GT(grew, 0);
}
