#include <gtest/gtest.h>

#include "app/HeadlessMatch.h"
#include "support/BotDuel.h"
#include "match/common/StoredNumbers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/congelation.h"
#include "support/WeaponDuel.h"
#include "weapons/icecream/FrostScoop.h"
#include "weapons/icecream/IceCreamCont.h"

using namespace game;
using testsupport::WeaponDuel;

namespace {

void Push(PlayerDirection* pd, Vec2 d) {
  pd->direction = d;
  pd->directionJoy = d;
  pd->JoystickTouch = d != Vec2{};
  if (d != Vec2{}) pd->dirPower = d;
}

bool Frozen(const CharHP* hp) { return hp->congel && hp->congel->enabled() && hp->congel->TimeCongel > 0; }

}  // namespace

TEST(IceCreamCycle, ArmsAfterTheStartAndAgainAfterTheCooldown) {
  WeaponDuel d({.prefabs = {"IceCream", ""}, .spacing = 20.f});
  auto* ice = d.weaponAs<IceCreamCont>(0);
  ASSERT_NE(ice, nullptr);
  auto* frost = ice->GetComponent<FrostScoop>();
  PlayerDirection* pd = d.pd(0);
  const Color ready = ice->weapData->colAt(0);
  EXPECT_EQ(ice->sp->color, ready);
  // Pushed from the start: armed on step 100, not 99.
  Push(pd, {0, 1});
  d.Step(99);
  EXPECT_FALSE(ice->AbilityEnabled);
  d.Step(1);
  EXPECT_TRUE(ice->AbilityEnabled);
  // Released: the scoop freezes for its running time, the indicator turns white.
  Push(pd, {});
  d.Step(1);
  ASSERT_TRUE(frost->enabled());
  ASSERT_NE(frost->Frost.get(), nullptr);
  EXPECT_TRUE(frost->Frost->activeSelf());
  EXPECT_EQ(ice->sp->color, kIceCreamCont.cooldown);
  const int cd = ice->TimeAbilityActiveMax;
  ASSERT_GT(cd, 0);
  // Held pushed: it cannot arm before C steps after the firing, and does on that step.
  Push(pd, {1, 0});
  d.Step(cd - 1);
  EXPECT_FALSE(ice->AbilityEnabled);
  d.Step(1);
  EXPECT_TRUE(ice->AbilityEnabled);
  EXPECT_EQ(ice->sp->color, ready);
}

TEST(FrostScoop, UnusedTouchGoesWithTheTime) {
  WeaponDuel d({.prefabs = {"IceCream", ""}, .spacing = 20.f});
  auto* ice = d.weaponAs<IceCreamCont>(0);
  auto* frost = ice->GetComponent<FrostScoop>();
  const int T = ice->weapData->ActiveDurationAt(0);
  frost->activated(T, d.pd(0), 0, 0);
  GameObject* touch = frost->Frost.get();
  ASSERT_NE(touch, nullptr);
  d.Step(T - 1);
  EXPECT_TRUE(touch->activeSelf());
  d.Step(1);
  EXPECT_FALSE(touch->activeSelf());
  EXPECT_FALSE(frost->enabled());
  // A second use shows the same touch again.
  frost->activated(T, d.pd(0), 0, 0);
  EXPECT_EQ(frost->Frost.get(), touch);
  EXPECT_TRUE(touch->activeSelf());
}

TEST(FrostScoop, FreezesTheFirstOpponentItTouches) {
  struct Case {
    int holderTeam, otherTeam;
    bool ownHead;  // the holder's own head is put in the touch instead
    bool frozen;
  };
  const Case cases[] = {
      {0, 1, false, true},
      {1, 0, false, true},  // the team-0 template must follow its holder's side
      {2, 3, false, true},
      {0, 1, true, false},  // never the holder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.holderTeam << " v " << c.otherTeam << (c.ownHead ? " own head" : ""));
    WeaponDuel d({.prefabs = {"IceCream", ""}, .teams = {c.holderTeam, c.otherTeam}, .spacing = 6.f});
    auto* ice = d.weaponAs<IceCreamCont>(0);
    auto* frost = ice->GetComponent<FrostScoop>();
    frost->activated(ice->weapData->ActiveDurationAt(0), d.pd(0), 0, c.holderTeam);
    GameObject* touch = frost->Frost.get();
    ASSERT_NE(touch, nullptr);
    d.Step(1);
    // A head put right in the scoop's touch.
    const int victim = c.ownHead ? 0 : 1;
    Rigidbody2D* head = d.pd(victim)->tete;
    head->SetPosition(Vec2(touch->transform()->position()));
    d.Step(2);
    EXPECT_EQ(Frozen(d.hp[static_cast<size_t>(victim)]), c.frozen);
    EXPECT_FALSE(Frozen(d.hp[static_cast<size_t>(1 - victim)]));
    // Once it has frozen someone the touch is spent.
    EXPECT_EQ(touch->activeSelf(), !c.frozen);
  }
}

// Real matches of the ice cream against the sword, until the frost catches someone.
TEST(IceCreamMatch, FrostFreezesAnOpponent) {
  int frozen = 0;
  for (uint64_t seed = 1; seed <= 8 && frozen == 0; ++seed) {
    HeadlessOptions o = testsupport::BotDuel(WeaponNumber::kIceCream, seed);
    HeadlessMatch m(o);
    bool seen = false;
    while (m.Step() && !seen)
      for (congelation* c : FindObjectsOfType<congelation>(true))
        if (c->enabled() && c->TimeCongel > 0) seen = true;
    frozen += seen ? 1 : 0;
  }
  EXPECT_GT(frozen, 0);
}
