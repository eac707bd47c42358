#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"
#include "match/tower/LevelData.h"
#include "match/tower/zert1.h"

using namespace game;

namespace {

class TowerReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::DataFolder::SetMemoryOnly();
    eng::Prefs::ResetForTests();
    engine = std::make_unique<eng::Engine>();
    eng::Random::Global().InitState(3);
    gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  }
  void TearDown() override { engine.reset(); }
  zert1* MakeReader(const LevelData* levels = nullptr) {
    // Built as the scene builds it: the reader's fields are set before it wakes up.
    auto& s = engine->scene();
    s.BeginBuild();
    auto* z = s.CreateGameObject("TowerReader")->AddComponent<zert1>();
    if (levels) z->towerLevels = levels;
    s.EndBuild();
    return z;
  }
  void Seconds(float t) {
    for (int i = 0; i < static_cast<int>(t / 0.02f + 0.5f); ++i) engine->StepOnce();
  }
  std::unique_ptr<eng::Engine> engine;
  GameManager* gm = nullptr;
};

}  // namespace

TEST_F(TowerReaderTest, StageRecordBecomesPlaceTwoForAMomentThenThePlayersChoiceReturns) {
  LevelData levels;
  levels.levels = {"0000000000e-07-12-03-15-1-o-2-40Boss"};
  gm->Mode = 9;
  gm->b1 = 205;  // read as stage 0
  gm->color3 = "mine";
  gm->weaponG = 4;
  gm->AccesorieG = 6;
  gm->TypePl = {0, -1, -1, -1};
  gm->TeamPl = {3, 2, 1, 0};
  zert1* z = MakeReader(&levels);
  EXPECT_EQ(gm->b1, 0);
  EXPECT_EQ(z->a1, 7);
  EXPECT_EQ(z->a2, 12);
  EXPECT_EQ(z->a3, 3);
  EXPECT_FLOAT_EQ(z->t3, 1.25f);
  // The opponent is a level-2 bot of team 2 against places 0 and 1 on team 0.
  EXPECT_EQ(gm->TypePl[2], 3);
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{0, 0, 2, 0}));
  EXPECT_EQ(gm->weaponG, 7);
  EXPECT_EQ(gm->AccesorieG, 15);
  EXPECT_EQ(gm->color3, "0000000000e");
  // The record's arena (40) never decides: a random one of 0..20 or 22..40.
  EXPECT_EQ(gm->map, z->Map);
  Seconds(0.2f);
  EXPECT_EQ(gm->color3, "mine");
  EXPECT_EQ(gm->weaponG, 4);
  EXPECT_EQ(gm->AccesorieG, 6);
  EXPECT_EQ(gm->TypePl[2], 3);  // types and teams keep the tower values
}

TEST(TowerArena, RandomArenaSkips21And41AndCoversBothHalves) {
  eng::Random rng(5);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int a = TowerRandomArena(rng);
    ASSERT_GE(a, 0);
    ASSERT_LE(a, 40);
    ASSERT_NE(a, 21);
    seen.insert(a);
  }
  EXPECT_EQ(seen.size(), 40u);
}

TEST_F(TowerReaderTest, FootballSwapsWeaponsAndArenaForHalfASecond) {
  gm->Mode = 7;
  gm->weaponB = 3;
  gm->weaponR = 9;
  gm->map = 12;
  MakeReader();
  EXPECT_EQ(gm->weaponB, 11);
  EXPECT_EQ(gm->weaponR, 11);
  EXPECT_EQ(gm->map, -3);
  Seconds(0.6f);
  EXPECT_EQ(gm->weaponB, 3);
  EXPECT_EQ(gm->weaponR, 9);
  EXPECT_EQ(gm->map, 12);
}

// The second fighter's move by dep2 takes the opponent back by as far as that fighter's first foot
// was carried: all of dep2 when the foot is part of it, nothing when the foot is a body of its own.
TEST_F(TowerReaderTest, OpponentGoesBackByHowFarTheFirstFootWasCarried) {
  for (bool footIsChild : {true, false}) {
    SCOPED_TRACE(footIsChild);
    engine.reset();
    engine = std::make_unique<eng::Engine>();
    gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    LevelData levels;
    levels.levels = {"0000000000e-07-12-03-15-1-o-2-40Boss"};
    gm->Mode = 9;
    gm->b1 = 0;
    auto& s = engine->scene();
    s.BeginBuild();
    auto* z = s.CreateGameObject("TowerReader")->AddComponent<zert1>();
    z->towerLevels = &levels;
    GameObject* second = s.CreateGameObject("Second");
    auto* pd2 = second->AddComponent<PlayerDirection>();
    GameObject* foot = s.CreateGameObject("Foot", footIsChild ? second->transform() : nullptr);
    pd2->PiedsR = {foot->AddComponent<eng::Rigidbody2D>()};
    GameObject* opponent = s.CreateGameObject("Opponent");
    z->charact2 = pd2;
    z->charact3 = opponent->AddComponent<PlayerDirection>();
    z->dep2 = Vec3{4, 0, 0};
    z->depPl3 = Vec3{};
    s.EndBuild();
    // Made at the origin; arenas 7, 13 and 22 nudge it a further 3 to the left.
    const float nudge = (z->Map == 7 || z->Map == 13 || z->Map == 22) ? -3.f : 0.f;
    EXPECT_NEAR(opponent->transform()->position().x, (footIsChild ? -4.f : 0.f) + nudge, 1e-4f);
    EXPECT_NEAR(second->transform()->position().x, 4.f, 1e-4f);
  }
}
