#include <cmath>

#include "arenas/survival/SurvivorMapGeneration.h"
#include "editor/levelfile/SaveSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/skinad.h"
#include "menus/AdsShowGame.h"
#include "match/flow/AfterGameUpgrade.h"
#include "match/flow/inGameManag.h"
#include "menus/ParamManager.h"
#include "state_fixture.h"

using namespace game;

TEST_F(StateTest, SettingsSlidersGiveTheStoredValues) {
  struct Case {
    float v, jumpTime, jumpForce, damageMult;
  };
  const Case cases[] = {
      {0.f, 5.f, 50.f, 0.f},
      {1.f, 55.f, 300.f, 5.f},
      {0.5f, 30.f, 175.f, 2.5f},
      {0.33f, 21.5f, 132.5f, 1.7f},  // 1.65 rounds to one decimal
      {0.21f, 15.5f, 102.5f, 1.0f},  // 1.05: a half goes to the even tenth
      {0.25f, 17.5f, 112.5f, 1.2f},  // 1.25
  };
  GameManager* gm = MakeMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    ParamManager::Apply(*gm, c.v, c.v, c.v);
    EXPECT_NEAR(gm->jumpTime, c.jumpTime, 1e-4);
    EXPECT_NEAR(gm->jumpForce, c.jumpForce, 1e-3);
    EXPECT_NEAR(gm->damageMult, c.damageMult, 1e-5);
  }
}

TEST_F(StateTest, InterstitialPacing) {
  GameManager* gm = MakeMenu();
  engine->StepOnce();  // service initialised, loads pending
  auto* pacing = engine->scene().CreateGameObject("Pacing")->AddComponent<AdsShowGame>();
  auto* transition = engine->scene().CreateGameObject("Transition");
  pacing->transi = transition;
  auto readyInterstitial = [&] {
    while (ads->PendingLoads(eng::AdKind::Interstitial) > 0) ads->FinishLoad(eng::AdKind::Interstitial, true);
  };
  // Battles: every sixth round, when one is loaded.
  gm->Mode = 1;
  readyInterstitial();
  int shown = 0;
  for (int round = 1; round <= 12; ++round) {
    bool s = pacing->adAff();
    EXPECT_EQ(s, round % 6 == 0) << round;
    shown += s;
    engine->StepOnce();
    readyInterstitial();
  }
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(transition->activeSelf());
  // Mini-games: every fourth; nothing loaded, nothing shown, the count still grows.
  gm->Mode = 7;
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 3);
  EXPECT_TRUE(pacing->adAff());
  EXPECT_FALSE(pacing->adAff());
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 7);
  EXPECT_FALSE(pacing->adAff());
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 8);
  // Survival leaves the count alone.
  gm->Mode = 5;
  for (int i = 0; i < 5; ++i) pacing->adAff();
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 8);
}

TEST_F(StateTest, AfterGameLevelBar) {
  auto* screen = engine->scene().CreateGameObject("After")->AddComponent<AfterGameUpgrade>();
  EXPECT_EQ(AfterGameUpgrade::LevelThreshold(0), 0);
  EXPECT_EQ(AfterGameUpgrade::LevelThreshold(1), 11);
  EXPECT_EQ(AfterGameUpgrade::LevelThreshold(2), 44);
  EXPECT_EQ(AfterGameUpgrade::LevelThreshold(3), 100);
  screen->levelCalc(2, 72);
  EXPECT_EQ(screen->expLastLevelTot, 44);
  EXPECT_EQ(screen->expNextLevelTot, 100);
  EXPECT_FLOAT_EQ(screen->levelFill, 0.5f);
  screen->GoldF(30);
  EXPECT_EQ(screen->goldText[0], "30");
  EXPECT_EQ(screen->goldText[1], "30");
  // The level shows one second after it is handed over.
  screen->ExpF(4);
  for (int i = 0; i < 45; ++i) engine->StepOnce();
  EXPECT_TRUE(screen->levelText[0].empty());
  for (int i = 0; i < 10; ++i) engine->StepOnce();
  EXPECT_EQ(screen->levelText[1], std::string(AfterGameUpgrade::kLevelPrefix) + "4");
}

TEST_F(StateTest, LoadingAMissingLevelGivesNone) {
  std::vector<std::string> errors;
  auto old = eng::Log::SetSink([&](eng::LogLevel l, const std::string& m) {
    if (l == eng::LogLevel::Error) errors.push_back(m);
  });
  EXPECT_FALSE(SaveSystem::LoadTile("nothing here").has_value());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir / SaveSystem::kFolder));  // creates no folder
  // A path is refused before any file is touched.
  EXPECT_FALSE(SaveSystem::LoadTile("../prefs").has_value());
  EXPECT_FALSE(SaveSystem::LoadTile("a/b").has_value());
  eng::Log::SetSink(old);
}

TEST_F(StateTest, RewardedVideo) {
  GameManager* gm = MakeMenu();
  engine->StepOnce();
  static int retries = 0;
  retries = 0;
  auto saved = RewardLink::towerRetry;
  RewardLink::towerRetry = [] { ++retries; };
  // Nothing loaded: nothing shown, the amount is remembered.
  adManager->ShowRewardVideo(3);
  EXPECT_EQ(adManager->coins, 3);
  engine->StepOnce();
  EXPECT_EQ(retries, 0);
  // Loaded and watched in a tower match: the retry is granted and the pacing starts again.
  Destroy(menu->gameObject());
  engine->scene().CreateGameObject("InGame")->AddComponent<inGameManag>();
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 5);
  gm->Mode = 9;
  ads->FinishLoad(eng::AdKind::Rewarded, true);
  engine->StepOnce();
  adManager->ShowRewardVideo(0);
  for (int i = 0; i < 3; ++i) engine->StepOnce();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 1);
  // The used ad is replaced by a new load.
  EXPECT_EQ(ads->PendingLoads(eng::AdKind::Rewarded), 1);
  RewardLink::towerRetry = saved;
}

TEST_F(StateTest, EndOfASurvivalRun) {
  auto& scene = engine->scene();
  auto* run = scene.CreateGameObject("Run")->AddComponent<SurvivorMapGeneration>();
  run->replayButton = scene.CreateGameObject("Replay");
  run->retryButton = scene.CreateGameObject("Retry");
  run->replayButton->SetActive(false);
  run->retryButton->SetActive(false);
  eng::GameObject* marker = scene.CreateGameObject("Wave");
  marker->tag = SurvivorMapGeneration::kRunMarkerTag;
  eng::GameObject* part = scene.CreateGameObject("Part");
  auto* rb = part->AddComponent<eng::Rigidbody2D>();
  part->AddComponent<skinad>();
  eng::Prefs::SetFloat(Keys::kBestSurvivalTime, 50.f);
  // A run shorter than the best keeps the best.
  run->TimeRecord = 30;
  run->endGame();
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(Keys::kBestSurvivalTime, 0), 50.f);
  EXPECT_EQ(run->bestScoreText, "50");
  EXPECT_TRUE(run->replayButton->activeSelf());
  EXPECT_TRUE(run->retryButton->activeSelf());
  EXPECT_EQ(run->NumberReset, 0);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(rb->constraints(), eng::RigidbodyConstraints2D::FreezeAll);
  // A longer one is the new best; no retry is left to offer.
  run->retryButton->SetActive(false);
  run->TimeRecord = 64;
  run->endGame();
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(Keys::kBestSurvivalTime, 0), 64.f);
  EXPECT_EQ(run->scoreText, "64");
  EXPECT_FALSE(run->retryButton->activeSelf());
}
