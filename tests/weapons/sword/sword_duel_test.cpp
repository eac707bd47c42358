#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/combat/ImpactBurst.h"
#include "match/fighter/PlayerDirection.h"
#include "support/FighterFixture.h"
#include "support/WeaponDuel.h"
#include "weapons/sword/SwordCont.h"

using namespace game;
using testsupport::FighterWorld;

// Two sword fighters; the first swings at the second and dashes at it whenever the sword is
// ready, the second stands still. The second one must die within a minute of game time.
TEST(SwordDuel, ScriptedDuelEndsInADeath) {
  testsupport::WeaponDuel d({.spacing = 3.f});
  FighterWorld& w = d.world;
  std::array<SwordCont*, 2> sword{d.weaponAs<SwordCont>(0), d.weaponAs<SwordCont>(1)};
  std::array<CharHP*, 2> hp = d.hp;
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(hp[i], nullptr);
    ASSERT_NE(sword[i], nullptr);
  }
  PlayerDirection* a = w.fighter(0);
  PlayerDirection* b = w.fighter(1);
  int step = 0;
  const int kMaxSteps = 3000;
  for (; step < kMaxSteps && !hp[1]->death; ++step) {
    Vec2 to = b->corpsR->position() - a->corpsR->position();
    // Swing: the stick sweeps up and down across the foe; release when the sword is ready.
    float phase = static_cast<float>(step % 40) / 40.f;
    Vec2 aim{to.x > 0 ? 1.f : -1.f, phase < 0.5f ? 1.f - 4 * phase : 4 * phase - 3};
    // Dash at the foe when it is near and the sword is ready.
    bool release = sword[0]->AbilityEnabled && to.sqrMagnitude() < 16 && step % 40 == 0;
    FighterWorld::SetStick(a, release ? Vec2{} : aim.normalized());
    w.Step();
  }
  EXPECT_TRUE(hp[1]->death) << "after " << step << " steps, health " << hp[1]->Hp;
  EXPECT_FALSE(hp[0]->death);
}
