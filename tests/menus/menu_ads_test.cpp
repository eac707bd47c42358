#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "match/flow/inGameManag.h"
#include "match/state/StoreKeys.h"
#include "match/state/state_fixture.h"
#include "menus/AdsShowGame.h"
#include "scenes/MatchScene.h"

using namespace game;
using eng::AdKind;

namespace {

eng::AdEvent Interstitial(eng::AdEventType type) {
  eng::AdEvent e;
  e.type = type;
  e.kind = AdKind::Interstitial;
  e.unitId = AdManager::kInterstitialUnit;
  return e;
}

class AdsTest : public StateTest {
 protected:
  // The menu's objects with the service started and both kinds loading.
  GameManager* Start() {
    GameManager* gm = MakeMenu();
    adManager->InitAd();
    engine->StepOnce();
    return gm;
  }
  void ReadyAll() {
    while (ads->FinishLoad(AdKind::Interstitial, true)) {
    }
    while (ads->FinishLoad(AdKind::Rewarded, true)) {
    }
    engine->StepOnce();
  }
  int Calls(const std::string& prefix) const {
    return static_cast<int>(std::count_if(ads->calls.begin(), ads->calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
  }
  // Steps until a new load of `kind` is asked for; the seconds it took (-1 past `limit`).
  float WaitForLoad(AdKind kind, float limit = 100) {
    const int before = ads->PendingLoads(kind);
    for (int i = 1; i * 0.02f <= limit; ++i) {
      engine->StepOnce();
      if (ads->PendingLoads(kind) > before) return static_cast<float>(i) * 0.02f;
    }
    return -1;
  }
  // Rounds of pacing; the rounds after which an interstitial showed.
  std::vector<int> Rounds(AdsShowGame* pacing, int n) {
    std::vector<int> shown;
    for (int r = 1; r <= n; ++r) {
      if (pacing->adAff()) shown.push_back(r);
      engine->StepOnce();  // the ad shows and is hidden
      ReadyAll();
    }
    return shown;
  }
};

}  // namespace

TEST_F(AdsTest, AdsPacingCountsMatchesAndARewardRestartsIt) {
  GameManager* gm = Start();
  ReadyAll();
  auto* pacing = engine->scene().CreateGameObject("Pacing")->AddComponent<AdsShowGame>();
  gm->Mode = 1;
  EXPECT_EQ(Rounds(pacing, 18), (std::vector<int>{6, 12, 18}));
  eng::Prefs::DeleteKey(Keys::kRoundsPlayed);
  gm->Mode = 7;
  EXPECT_EQ(Rounds(pacing, 12), (std::vector<int>{4, 8, 12}));

  // A watched rewarded video sets the count to 1: five more ordinary matches to the next.
  gm->Mode = 1;
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 4);
  adManager->ShowRewardVideo(0);
  engine->StepOnce();
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 1);
  EXPECT_EQ(Rounds(pacing, 6), (std::vector<int>{5}));

  // Survival never advances it; a stored count that is not a number reads as 0.
  gm->Survival = true;
  gm->Mode = 5;
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 5);
  int tosses = 0;
  for (int i = 0; i < 40; ++i) {
    tosses += pacing->adAff();
    engine->StepOnce();
    ReadyAll();
  }
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 5);
  EXPECT_GT(tosses, 5);
  EXPECT_LT(tosses, 35);
  gm->Survival = false;
  gm->Mode = 1;
  pacing->chanceAds = 0;
  eng::Prefs::SetString(Keys::kRoundsPlayed, "many");
  EXPECT_FALSE(pacing->adAff());
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, -1), 1);
}

TEST_F(AdsTest, AdsLoadBackOffIsSharedAndResetByALoad) {
  Start();
  EXPECT_EQ(adManager->BackOffSeconds(1), 2.f);
  EXPECT_EQ(adManager->BackOffSeconds(6), 64.f);
  EXPECT_EQ(adManager->BackOffSeconds(40), 64.f);
  // Three interstitial failures in a row: 2, 4, 8 s.
  for (float want : {2.f, 4.f, 8.f}) {
    ASSERT_TRUE(ads->FinishLoad(AdKind::Interstitial, false));
    EXPECT_NEAR(WaitForLoad(AdKind::Interstitial), want, 0.05f);
  }
  // The count is shared: a rewarded failure now waits 16 s.
  ASSERT_TRUE(ads->FinishLoad(AdKind::Rewarded, false));
  EXPECT_NEAR(WaitForLoad(AdKind::Rewarded), 16.f, 0.05f);
  // A load of either kind brings it back to 2 s.
  ASSERT_TRUE(ads->FinishLoad(AdKind::Rewarded, true));
  engine->StepOnce();
  EXPECT_EQ(adManager->retryCount, 0);
  ASSERT_TRUE(ads->FinishLoad(AdKind::Interstitial, false));
  EXPECT_NEAR(WaitForLoad(AdKind::Interstitial), 2.f, 0.05f);
}

TEST_F(AdsTest, AdsInterstitialPausesTheGameAndGivesItsSoundBack) {
  Start();
  ReadyAll();
  auto& scene = engine->scene();
  eng::GameObject* cover = scene.CreateGameObject(AdManager::kCoverName);
  auto* music = scene.CreateGameObject("Music")->AddComponent<eng::AudioSource>();
  auto* second = scene.CreateGameObject("SecondMusic")->AddComponent<eng::AudioSource>();
  second->mute = true;  // switched off by a music switch before the ad
  ads->interstitialOutcome = eng::ScriptedAdService::ShowOutcome::Script;
  ads->script = {Interstitial(eng::AdEventType::Displayed)};
  ASSERT_TRUE(adManager->ShowVideo());
  engine->StepOnce();
  EXPECT_EQ(eng::Time::timeScale(), 0.f);
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_TRUE(music->mute);
  ads->Inject(Interstitial(eng::AdEventType::Hidden));
  const int loads = Calls("LoadInterstitial");
  engine->Frame(0.02f);
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
  EXPECT_FALSE(music->mute);
  EXPECT_TRUE(second->mute) << "two musics would play at once";
  EXPECT_EQ(Calls("LoadInterstitial"), loads + 1);

  // A failed display and a lost hidden event both give the game back.
  struct Case {
    const char* what;
    eng::AdEventType after;  // what follows Displayed; Initialized: nothing
  };
  for (Case c : {Case{"display failed", eng::AdEventType::DisplayFailed}, Case{"time-out", eng::AdEventType::Initialized}}) {
    SCOPED_TRACE(c.what);
    ads->Inject(Interstitial(eng::AdEventType::Displayed));
    engine->Frame(0.02f);
    ASSERT_EQ(eng::Time::timeScale(), 0.f);
    const int before = Calls("LoadInterstitial");
    if (c.after == eng::AdEventType::DisplayFailed) {
      ads->Inject(Interstitial(eng::AdEventType::DisplayFailed));
      engine->Frame(0.02f);
    } else {
      for (int i = 0; i < 59; ++i) engine->Frame(1.f);
      EXPECT_EQ(eng::Time::timeScale(), 0.f) << "still within the time-out";
      engine->Frame(1.1f);
    }
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(music->mute);
    EXPECT_TRUE(second->mute);
    EXPECT_EQ(Calls("LoadInterstitial"), before + 1);
  }
}

TEST_F(AdsTest, AdsRewardDispatchByScene) {
  GameManager* gm = Start();
  auto* label = engine->scene().CreateGameObject("Coins")->AddComponent<eng::Text>();
  menu->CoinAff = {label};
  for (int i = 0; i < 10; ++i) engine->StepOnce();  // the menu reads the state
  gm->coins = 40;
  // Not ready: nothing shown, the amount kept.
  adManager->ShowRewardVideo(30);
  engine->StepOnce();
  EXPECT_EQ(adManager->coins, 30);
  EXPECT_EQ(gm->coins, 40);
  EXPECT_EQ(Calls("ShowRewarded"), 0);
  struct Case {
    int amount, coins;
  };
  for (Case c : {Case{30, 70}, Case{0, 70}, Case{-2, 70}, Case{-9, 70}, Case{100, 170}}) {
    SCOPED_TRACE(c.amount);
    label->text.clear();
    eng::Prefs::SetInt(Keys::kRoundsPlayed, 3);
    eng::Prefs::DeleteKey(Keys::kCoins);
    ReadyAll();
    adManager->ShowRewardVideo(c.amount);
    engine->StepOnce();
    EXPECT_EQ(gm->coins, c.coins);
    EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 1);
    // 0 or more: stored and the labels refreshed, even when it adds nothing.
    EXPECT_EQ(eng::Prefs::GetInt(Keys::kCoins, -1), c.amount >= 0 ? c.coins : -1);
    EXPECT_EQ(label->text, c.amount >= 0 ? std::to_string(c.coins) : "");
  }

  // In a tower match the video retries the stage; elsewhere only the count goes back to 1.
  static int retries = 0;
  retries = 0;
  auto saved = RewardLink::towerRetry;
  RewardLink::towerRetry = [] { ++retries; };
  Destroy(menu->gameObject());
  engine->StepOnce();
  gm->Mode = 9;
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 3);
  ReadyAll();
  adManager->ShowRewardVideo(0);
  engine->StepOnce();
  EXPECT_EQ(retries, 0) << "no menu and no match here";
  EXPECT_EQ(gm->coins, 170);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 1);
  engine->scene().CreateGameObject("InGame")->AddComponent<inGameManag>();
  ReadyAll();
  adManager->ShowRewardVideo(0);
  engine->StepOnce();
  EXPECT_EQ(retries, 1);
  RewardLink::towerRetry = saved;
}

TEST_F(AdsTest, AdsOneManagerAndOneStart) {
  Start();
  EXPECT_EQ(AdManager::Instance.get(), adManager);
  EXPECT_EQ(Calls("Initialize"), 1);
  adManager->InitAd();
  GameManager::instance->activateAd();
  EXPECT_EQ(Calls("Initialize"), 1);
  // A second controller (a reloaded scene's copy) removes itself.
  eng::GameObject* copy = engine->scene().CreateGameObject("AdManager");
  copy->AddComponent<AdManager>();
  engine->StepOnce();
  EXPECT_EQ(AdManager::Instance.get(), adManager);
  EXPECT_EQ(engine->scene().FindObjectsOfType<AdManager>(true).size(), 1u);
  // Its copy on the persistent state's object goes alone, the state stays.
  GameManager::instance->gameObject()->AddComponent<AdManager>();
  engine->StepOnce();
  EXPECT_TRUE(GameManager::instance);
  EXPECT_EQ(engine->scene().FindObjectsOfType<AdManager>(true).size(), 1u);
}

// The match scene itself: with five rounds counted, the sixth reload shows the interstitial,
// the countdown waits under it and the scene reloads once it is hidden.
TEST_F(AdsTest, AdsInterstitialHoldsTheMatchReloadUntilHidden) {
  eng::Prefs::SetInt(Keys::kRoundsPlayed, 5);
  eng::Prefs::SetInt(Keys::kConsentAnswered, 1);
  engine->LoadScene(kMatchSceneIndex);
  engine->ApplyPendingLoad();
  ASSERT_TRUE(AdManager::Instance);
  for (int i = 0; i < 5; ++i) engine->StepOnce();
  ReadyAll();
  ads->interstitialOutcome = eng::ScriptedAdService::ShowOutcome::Script;
  ads->script = {Interstitial(eng::AdEventType::Displayed)};
  inGameManag* controls = FindObjectOfType<inGameManag>();
  ASSERT_NE(controls, nullptr);
  controls->Replay();
  int steps = 0;
  while (eng::Time::timeScale() > 0 && steps < 200) {
    engine->Frame(0.02f);
    ++steps;
  }
  ASSERT_EQ(eng::Time::timeScale(), 0.f) << "no interstitial after the sixth round";
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kRoundsPlayed, 0), 6);
  EXPECT_EQ(Calls("ShowInterstitial"), 1);
  // Under the ad the countdown waits: no reload.
  eng::Scene* before = &engine->scene();
  const int waiting = controls->timeToReset;
  for (int i = 0; i < 50; ++i) engine->Frame(0.02f);
  EXPECT_EQ(&engine->scene(), before);
  EXPECT_EQ(controls->timeToReset, waiting);
  ads->Inject(Interstitial(eng::AdEventType::Hidden));
  for (int i = 0; i < 10; ++i) engine->Frame(0.02f);
  EXPECT_EQ(eng::Time::timeScale(), 1.f);
  EXPECT_NE(FindObjectOfType<inGameManag>(), controls) << "the round reloaded";
}
