#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/StandardWeaponCont.h"
#include "support/FighterFixture.h"

using namespace game;
using testsupport::FighterWorld;

namespace {

// Records each start it is given.
class RecordingAbility : public ABILITY_CLASS {
 public:
  struct Call {
    int timeAb, numAbility, team;
  };
  std::vector<Call> calls;
  void activated(int timeAb, PlayerDirection*, int numAbility, int TeamAb) override {
    calls.push_back({timeAb, numAbility, TeamAb});
  }
};

struct PowerWeapon {
  explicit PowerWeapon(FighterWorld& w) {
    PlayerDirection* pd = w.fighter(0);
    GameObject* go = w.engine().scene().CreateGameObject("PowerWeapon", pd->gameObject()->transform());
    cont = go->AddComponent<StandardWeaponCont>();
    for (int i = 0; i < 3; ++i) {
      abilities.push_back(go->AddComponent<RecordingAbility>());
      cont->Abilities.push_back(abilities.back());
    }
    cont->powerCount = 3;
    cont->colSch = std::make_shared<ColorSheme>(ColorSheme{{Color::red(), Color::green(), Color::blue()}});
    cont->weapData = std::make_shared<WeaponData>(WeaponData{{11, 22, 33}, {20, 30, 40}, {}});
    cont->sp = go->AddComponent<SpriteRenderer>();
    cont->InitWeapon(pd->mainsR[0], 0, pd, 2, 0);
  }
  StandardWeaponCont* cont = nullptr;
  std::vector<RecordingAbility*> abilities;
};

void Fire(FighterWorld& w, PlayerDirection* pd) {
  FighterWorld::SetStick(pd, {1, 0});
  w.Step(1);
  FighterWorld::SetStick(pd, {});
  w.Step(1);
}

}  // namespace

TEST(WeaponCycle, SeveralPowersDrawnShownAndFired) {
  FighterWorld w;
  PowerWeapon pw(w);
  StandardWeaponCont* c = pw.cont;
  w.Step(1);
  // A power is drawn when the scene starts and shown in its colour.
  const int first = c->AbilityActive;
  ASSERT_GE(first, 0);
  ASSERT_LT(first, 3);
  EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(first)]);
  w.Step(99);
  std::vector<int> seen;
  for (int round = 0; round < 12; ++round) {
    const int n = c->AbilityActive;
    seen.push_back(n);
    Fire(w, w.fighter(0));
    // The drawn power's ability starts with its own running time, the team and the variant.
    ASSERT_EQ(pw.abilities[static_cast<size_t>(n)]->calls.size(), static_cast<size_t>(
        std::count(seen.begin(), seen.end(), n)));
    const auto& call = pw.abilities[static_cast<size_t>(n)]->calls.back();
    EXPECT_EQ(call.timeAb, 11 * (n + 1));
    EXPECT_EQ(call.team, 2);
    EXPECT_EQ(call.numAbility, 0);
    EXPECT_EQ(c->TimeAbilityActiveMax, 10 * (n + 2));
    EXPECT_EQ(c->sp->color, c->cooldownColor);
    // When the cooldown runs out a new power is drawn and shown.
    w.Step(c->TimeAbilityActive);
    EXPECT_EQ(c->TimeAbilityActive, 0);
    EXPECT_EQ(c->sp->color, c->colSch->Colors[static_cast<size_t>(c->AbilityActive)]);
  }
  // Over a dozen draws more than one power comes up.
  std::sort(seen.begin(), seen.end());
  EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 1);
}

TEST(WeaponCycle, StickPushOnTheWeaponBody) {
  FighterWorld w;
  PlayerDirection* pd = w.fighter(0);
  GameObject* go = w.engine().scene().CreateGameObject("Pushed");
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  auto* c = go->AddComponent<StandardWeaponCont>();
  c->Rb = body;
  c->maniement = 500;
  c->InitWeapon(pd->mainsR[0], 0, pd, 0, 1);  // second hand
  w.Step(1);
  // The push acts from the first step, long before the weapon may arm.
  FighterWorld::SetStick(pd, {0, 1});
  Vec2 v0 = body->velocity();
  w.Step(1);
  // Force = direction × handling × step, over one step of a 1 kg body.
  EXPECT_NEAR(body->velocity().y - v0.y, 500 * 0.02f * 0.02f, 1e-3f);
  EXPECT_FALSE(c->AbilityEnabled);
}
