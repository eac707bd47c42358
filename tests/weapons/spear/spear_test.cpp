#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "support/WeaponDuel.h"
#include "weapons/spear/SpearAttack.h"
#include "weapons/spear/SpearCont.h"

using namespace game;

namespace {

// A spear fighter facing an unarmed one, out of reach.
struct SpearDuel : testsupport::WeaponDuel {
  SpearDuel() : WeaponDuel({.prefabs = {"Spear", ""}, .teams = {0, 1}, .spacing = 12.f}) {
    spear = weaponAs<SpearCont>(0);
    thrust = spear ? spear->SpearAtt : nullptr;
  }
  PlayerDirection* holder() const { return pd(0); }
  float anchorY() const { return spear->hj->anchor().y; }
  // Pushes the stick one step, then lets it go: fires when the spear is ready.
  void Fire(Vec2 aim = {1, 0}) {
    testsupport::FighterWorld::SetStick(holder(), aim);
    Step();
    testsupport::FighterWorld::SetStick(holder(), {});
    Step();
  }
  // Steps until the cooldown counter reads `t` (the counter goes down by one a step).
  void StepUntilCounter(int t) {
    while (spear->TimeAbilityActive > t) Step();
  }
  SpearCont* spear = nullptr;
  SpearAttack* thrust = nullptr;
};

// The anchor's y before each step of a running thrust, until it ends.
std::vector<float> AnchorTrace(SpearDuel& d) {
  std::vector<float> ys{d.anchorY()};
  while (d.thrust->enabled()) {
    d.Step();
    ys.push_back(d.anchorY());
  }
  return ys;
}

}  // namespace

TEST(SpearCycle, QuickWhenTheCooldownEndsChargedAfter150StepsMore) {
  SpearDuel d;
  ASSERT_NE(d.spear, nullptr);
  ASSERT_NE(d.thrust, nullptr);
  const Color quick = d.spear->weapData->col[0], charged = d.spear->weapData->col[1];
  // Set-up shows the quick colour; the first fire at the end of the start delay is quick.
  EXPECT_EQ(d.spear->sp->color, quick);
  d.Step(99);
  d.Fire();
  ASSERT_TRUE(d.thrust->enabled());
  EXPECT_FALSE(d.thrust->AbilityMelee);
  EXPECT_EQ(d.spear->sp->color, kSpearCycle.cooling);
  // Released on the very step the cooldown ends: quick again.
  const int cd = d.spear->TimeAbilityActiveMax;
  testsupport::FighterWorld::SetStick(d.holder(), {1, 0});
  d.StepUntilCounter(1);
  d.Step();  // the counter reaches 0 and the stick arms
  EXPECT_TRUE(d.spear->weakAttack);
  EXPECT_EQ(d.spear->sp->color, quick);
  testsupport::FighterWorld::SetStick(d.holder(), {});
  d.Step();
  EXPECT_EQ(d.spear->TimeAbilityActive, cd);
  EXPECT_FALSE(d.thrust->AbilityMelee);
  // Left alone: quick until 149 steps after the cooldown, charged from 150, and it stays so.
  d.StepUntilCounter(-149);
  EXPECT_TRUE(d.spear->weakAttack);
  EXPECT_EQ(d.spear->sp->color, quick);
  d.Step();
  EXPECT_FALSE(d.spear->weakAttack);
  EXPECT_EQ(d.spear->sp->color, charged);
  d.Step(400);
  EXPECT_FALSE(d.spear->weakAttack);
  EXPECT_EQ(d.spear->sp->color, charged);
  d.Fire();
  EXPECT_TRUE(d.thrust->AbilityMelee);
  // The next cooldown end brings the quick thrust back.
  d.StepUntilCounter(0);
  EXPECT_TRUE(d.spear->weakAttack);
  EXPECT_EQ(d.spear->sp->color, quick);
}

TEST(SpearThrust, StrokesOfEachKind) {
  struct Case {
    const char* name;
    int kind;
    float out, back, reach;
  };
  const Case cases[] = {
      {"quick", SpearThrust::kQuick, 0.4f, 0.4f / 1.5f, 3.8f},
      {"charged", SpearThrust::kCharged, 0.8f, 0.8f / 1.5f, 9.89f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SpearDuel d;
    auto* source = d.world.engine().scene().CreateGameObject("Ears")->AddComponent<AudioSource>();
    d.thrust->source = source;
    NullAudioBackend* audio = AudioSystem::Get().nullBackend();
    ASSERT_NE(audio, nullptr);
    audio->recording = true;
    PlayerDirection* pd = d.holder();
    testsupport::FighterWorld::SetStick(pd, {1, 0});
    d.Step(5);
    testsupport::FighterWorld::SetStick(pd, {});
    const int duration = d.spear->weapData->ActiveDuration[0];
    // The first thrust of a match starts with a step of 0.08...
    d.thrust->activated(duration, pd, SpearThrust::kQuick, 0);
    EXPECT_NEAR(d.anchorY(), 0.08f, 1e-5f);
    AnchorTrace(d);
    // ...a later one with the step of the thrust before it (here a quick one).
    audio->ClearHistory();
    d.thrust->activated(duration, pd, k.kind, 0);
    EXPECT_NEAR(d.anchorY(), 0.4f, 1e-5f);
    EXPECT_EQ(d.thrust->AbilityMelee, k.kind == SpearThrust::kCharged);
    const int T = static_cast<int>(d.thrust->TotalTime);
    std::vector<float> ys = AnchorTrace(d);
    // Strokes: out by `out`, back by `back`, turning past the reach and past -0.32.
    int strokes = 1;
    float top = 0, bottom = 0;
    for (size_t i = 1; i < ys.size() && i < static_cast<size_t>(kSpearAttack.strokeSteps); ++i) {
      const float dy = ys[i] - ys[i - 1];
      const bool outward = dy > 0;
      EXPECT_NEAR(std::fabs(dy), outward ? k.out : k.back, 1e-4f) << "step " << i;
      if (outward && i >= 2 && ys[i - 1] < ys[i - 2]) {
        ++strokes;
        EXPECT_LT(ys[i - 1], kSpearAttack.backTurn);  // a new stroke starts below -0.32...
        EXPECT_GE(ys[i - 2], kSpearAttack.backTurn);  // ...and not before
      }
      if (!outward && ys[i - 1] > ys[i - 2]) {
        EXPECT_GT(ys[i - 1], k.reach);
      }
      top = std::max(top, ys[i]);
      bottom = std::min(bottom, ys[i]);
    }
    EXPECT_GT(top, k.reach);
    EXPECT_LE(top, k.reach + k.out + 1e-4f);
    EXPECT_LT(bottom, kSpearAttack.backTurn);
    EXPECT_GE(strokes, 2);
    // The stroke's sound at the start and at each new stroke.
    const auto plays = std::count_if(audio->history().begin(), audio->history().end(),
                                     [&](const auto& r) { return r.clip == d.thrust->attack->name; });
    EXPECT_EQ(plays, strokes);
    // Back to rest at T - 70 and held there; the thrust lasted T steps.
    EXPECT_EQ(ys.size(), static_cast<size_t>(T + 1));
    EXPECT_EQ(ys[static_cast<size_t>(kSpearAttack.strokeSteps)], 0.f);
    EXPECT_EQ(ys.back(), 0.f);
  }
}

TEST(SpearThrust, HoldFrozenFromTheFifthStepUntilTheStrokesEnd) {
  SpearDuel d;
  PlayerDirection* pd = d.holder();
  Rigidbody2D* shaft = d.thrust->rbSpear;
  d.Step(99);
  // The holder stands still for the thrust: chest and pelvis stopped as it starts.
  testsupport::FighterWorld::SetStick(pd, {1, 0});
  d.Step();
  testsupport::FighterWorld::SetStick(pd, {});
  pd->rb2->SetVelocity({3, 2});
  pd->AvanceCorps->SetVelocity({-2, 1});
  d.thrust->activated(d.spear->weapData->ActiveDuration[0], pd, SpearThrust::kQuick, 0);
  EXPECT_EQ(pd->rb2->velocity(), (Vec2{0, 0}));
  EXPECT_EQ(pd->AvanceCorps->velocity(), (Vec2{0, 0}));
  ASSERT_TRUE(d.thrust->enabled());
  EXPECT_EQ(d.thrust->bras.get(), pd->BrasR[0]);  // the spear is in the first hand
  const int T = static_cast<int>(d.thrust->TotalTime);
  // Turning free while it aims (steps 1..4), frozen from T - 5...
  d.Step(4);
  EXPECT_FALSE(shaft->freezeRotation());
  EXPECT_FALSE(pd->BrasR[0]->freezeRotation());
  d.Step();
  EXPECT_EQ(d.thrust->time, T - 5);
  EXPECT_TRUE(shaft->freezeRotation());
  EXPECT_TRUE(pd->BrasR[0]->freezeRotation());
  // ...until T - 70, when the anchor comes back too.
  d.Step(64);
  EXPECT_TRUE(shaft->freezeRotation());
  EXPECT_NE(d.anchorY(), 0.f);
  d.Step();
  EXPECT_EQ(d.thrust->time, T - 70);
  EXPECT_FALSE(shaft->freezeRotation());
  EXPECT_FALSE(pd->BrasR[0]->freezeRotation());
  EXPECT_EQ(d.spear->hj->anchor(), (Vec2{0, 0}));
  EXPECT_EQ(d.spear->hj->connectedAnchor(), (Vec2{0, 0}));
  EXPECT_FALSE(d.thrust->holding());
}

TEST(SpearThrust, OnlyWhatTheThrustChangedIsUndone) {
  // An arm frozen before the thrust stays frozen after it; a thrust fired again mid-way comes
  // back to the rest anchor, not to where the first had moved it.
  SpearDuel d;
  PlayerDirection* pd = d.holder();
  pd->BrasR[0]->SetFreezeRotation(true);
  d.Step(99);
  d.Fire();
  d.Step(12);
  ASSERT_GT(d.anchorY(), 1.f);
  d.thrust->activated(d.spear->weapData->ActiveDuration[0], pd, SpearThrust::kQuick, 0);
  while (d.thrust->enabled()) d.Step();
  EXPECT_EQ(d.spear->hj->anchor(), (Vec2{0, 0}));
  EXPECT_TRUE(pd->BrasR[0]->freezeRotation());
  EXPECT_FALSE(d.thrust->rbSpear->freezeRotation());
}

TEST(SpearThrust, RunningTimesAtAndBelowTheStrokes) {
  // 70 steps: the restoring mark and the end meet on the last step. Shorter (a template the
  // prefab's check refuses): the end still gives the arm and the anchor back.
  for (int T : {70, 40}) {
    SCOPED_TRACE(T);
    SpearDuel d;
    PlayerDirection* pd = d.holder();
    d.Step(110);
    d.thrust->activated(T, pd, SpearThrust::kCharged, 0);
    d.Step(T - 1);
    ASSERT_TRUE(d.thrust->enabled());
    EXPECT_TRUE(pd->BrasR[0]->freezeRotation());
    d.Step();
    EXPECT_FALSE(d.thrust->enabled());
    EXPECT_FALSE(pd->BrasR[0]->freezeRotation());
    EXPECT_FALSE(d.thrust->rbSpear->freezeRotation());
    EXPECT_EQ(d.spear->hj->anchor(), (Vec2{0, 0}));
  }
}

TEST(SpearSetUp, TeamLayersDetectorsAndTheShaftOutsideTheRoot) {
  SpearDuel d;
  SpearCont* s = d.spear;
  EXPECT_EQ(s->gameObject()->layer(), Layers::kWeapon[0]);
  EXPECT_EQ(s->rbManche->gameObject()->layer(), Layers::kWeapon[0]);
  EXPECT_EQ(s->hj->transform()->parent(), d.holder()->transform());
  EXPECT_EQ(s->hj->connectedBody(), d.holder()->mainsR[0]);
  ASSERT_EQ(s->colWeap.size(), 2u);
  for (CollisionWeapon* c : s->colWeap) {
    EXPECT_EQ(c->teamEffect, 0);
    EXPECT_EQ(c->PlayerBout2, d.holder());  // its hits are credited to the holder
  }
}

TEST(SpearStrike, AThrustReachesAFoeOutOfArmsLength) {
  // Seven units apart the held spear does not reach the foe; a charged thrust at it does.
  testsupport::WeaponDuel d({.prefabs = {"Spear", ""}, .teams = {0, 1}, .spacing = 7.f});
  auto* spear = d.weaponAs<SpearCont>(0);
  ASSERT_NE(spear, nullptr);
  d.Step(250);
  const float before = d.hp[1]->Hp;
  EXPECT_EQ(before, 1.f);
  PlayerDirection* pd = d.pd(0);
  Vec2 aim = (d.pd(1)->corpsR->position() - pd->corpsR->position()).normalized();
  testsupport::FighterWorld::SetStick(pd, aim);
  d.Step(20);  // the push points the spear
  testsupport::FighterWorld::SetStick(pd, {});
  d.Step();
  ASSERT_TRUE(spear->SpearAtt->enabled());
  ASSERT_TRUE(spear->SpearAtt->AbilityMelee);
  d.Step(70);
  EXPECT_LT(d.hp[1]->Hp, before);
}
