#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/state/GameManager.h"
#include "match/flow/inGameManag.h"
#include "menus/AdsShowGame.h"

using namespace game;

namespace {

// A scene that holds only the in-match controls; counts how often it was built.
int g_builds = 0;
inGameManag* g_controls = nullptr;
GameObject* g_black = nullptr;

void BuildControlsScene(Scene& s) {
  ++g_builds;
  GameObject* go = s.CreateGameObject("inGameManag");
  g_controls = go->AddComponent<inGameManag>();
  g_black = s.CreateGameObject("Black");
  g_black->SetActive(false);
  g_controls->blackTransVar = g_black;
  g_controls->transition = s.CreateGameObject("Transition");
  g_controls->transition->SetActive(false);
  g_controls->ReplayButton = s.CreateGameObject("Replay");
  s.CreateGameObject("Ads")->AddComponent<AdsShowGame>();
}

class ReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::DataFolder::SetMemoryOnly();
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    eng::Platform::SetLanguage(eng::SystemLanguage::English);
    engine = std::make_unique<eng::Engine>();
    gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    gm->Mode = 1;
    eng::Engine::RegisterScene(17, "controls", &BuildControlsScene);
    g_builds = 0;
    engine->LoadScene(17);
    engine->ApplyPendingLoad();
    engine->StepOnce();  // starts
  }
  void TearDown() override {
    engine.reset();
    eng::Platform::ResetOverrides();
    eng::Prefs::ResetForTests();
  }
  // Steps until the scene is built again; returns the steps taken (or -1 after `limit`).
  int StepsToReload(int limit = 300) {
    int before = g_builds;
    for (int i = 1; i <= limit; ++i) {
      engine->StepOnce();
      if (g_builds != before) return i;
    }
    return -1;
  }

  std::unique_ptr<eng::Engine> engine;
  GameManager* gm = nullptr;
};

}  // namespace

TEST_F(ReloadTest, ReplayCountdownShowsBlackRunsAdsThenReloads) {
  int roundsBefore = eng::Prefs::GetInt(Keys::kRoundsPlayed, 0);
  // Idle until an end button starts it.
  EXPECT_EQ(StepsToReload(60), -1);
  g_controls->Replay();
  EXPECT_EQ(g_controls->timeToReset, 50);
  EXPECT_TRUE(g_controls->transition->activeSelf());
  EXPECT_FALSE(g_controls->ReplayButton->activeSelf());
  // 50 -> 6 takes 44 steps: the black transition is not shown before, and is shown then.
  for (int i = 0; i < 43; ++i) engine->StepOnce();
  EXPECT_FALSE(g_black->activeSelf());
  engine->StepOnce();
  EXPECT_TRUE(g_black->activeSelf());
  // The pacing of interstitials ran once, at 5.
  engine->StepOnce();
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), roundsBefore + 1);
  // The reload comes at 2: 48 steps after the button, at the end of that frame.
  EXPECT_EQ(StepsToReload(), 3);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), roundsBefore + 1);
  // The new scene starts idle.
  engine->StepOnce();
  EXPECT_LT(g_controls->timeToReset, 2);
}

TEST_F(ReloadTest, BoughtRetryWaitsTwiceAsLongAndCostsCoins) {
  gm->Mode = 9;
  gm->b1 = 8;
  gm->coins = 30;
  // Too few coins: only the refusal, nothing else changes.
  g_controls->BuyRetry(50);
  EXPECT_EQ(g_controls->timeToReset, 1);
  EXPECT_EQ(gm->coins, 30);
  EXPECT_TRUE(gm->rescusit);
  gm->coins = 80;
  g_controls->BuyRetry(50);
  EXPECT_EQ(gm->coins, 30);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kCoins, -1), 30);
  EXPECT_FALSE(gm->rescusit);
  EXPECT_TRUE(g_controls->stageDone);
  // After a granted retry the other tower actions do nothing in this scene.
  g_controls->NextStage();
  g_controls->RestartGroup();
  EXPECT_EQ(gm->b1, 8);
  EXPECT_EQ(StepsToReload(), 98);
  EXPECT_EQ(gm->b1, 8);  // the lost stage is played again
}

TEST_F(ReloadTest, TowerStageActions) {
  gm->Mode = 9;
  struct Case {
    int b1, stored;
    bool next;  // NextStage, else RestartGroup
    int b1After, storedAfter;
    bool rescusit;
  };
  const Case cases[] = {
      {8, 8, false, 5, 8, true},       // lost stage 3 of group 2: back to the group's first stage
      {3, 3, true, 4, 4, true},        // won: one stage up, progress stored
      {0, 0, true, 1, 1, false},       // the very first stage does not give the retry back
      {204, 204, true, 0, 204, true},  // the last stage wraps to 0, progress kept
      {6, 40, true, 7, 40, true},      // replaying an earlier group never lowers the progress
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b1);
    g_controls->stageDone = false;
    gm->b1 = c.b1;
    gm->rescusit = false;
    eng::Prefs::SetInt(Keys::kTowerStage, c.stored);
    if (c.next) g_controls->NextStage();
    else g_controls->RestartGroup();
    EXPECT_EQ(gm->b1, c.b1After);
    EXPECT_EQ(eng::Prefs::GetInt(Keys::kTowerStage, -1), c.storedAfter);
    EXPECT_EQ(gm->rescusit, c.rescusit);
    EXPECT_EQ(g_controls->timeToReset, 50);
    // Only once per scene.
    g_controls->NextStage();
    EXPECT_EQ(gm->b1, c.b1After);
  }
}

// MENU from the pause panel with no menu scene built: the game must not stay half paused; the
// first scene (this match) starts afresh, running.
TEST_F(ReloadTest, MenuWithoutAMenuSceneRestartsTheMatchUnpaused) {
  ASSERT_FALSE(eng::Engine::HasScene(0));
  g_controls->Pause = engine->scene().CreateGameObject("PauseButton");
  g_controls->PausePanel = engine->scene().CreateGameObject("PausePanel");
  g_controls->PauseG();
  ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0.f);
  const int before = g_builds;
  g_controls->HomeG();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.f);
  EXPECT_TRUE(g_controls->Pause->activeSelf());
  EXPECT_FALSE(g_controls->PausePanel->activeSelf());
  engine->StepOnce();
  EXPECT_EQ(g_builds, before + 1);
}
