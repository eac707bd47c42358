#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/flow/AfterGameUpgrade.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "match/combat/ABILITY_CLASS.h"

using namespace game;
using eng::Random;

namespace {

struct Gain {
  int exp = 0, gold = 0;
};

Gain Calc(std::array<int, 4> types, std::array<int, 4> teams, int win, bool minTime, uint64_t seed, Gain start = {}) {
  Random rng(seed);
  Gain g = start;
  StickmanManag::CalcGainValues(types, teams, win, minTime, rng, g.exp, g.gold);
  return g;
}

}  // namespace

TEST(RefereeGains, ArithmeticOfOneRemoval) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    // A person beats a level-1 bot: 8-10 - 1 + 0-2 experience, 4-6 - 1 + 0-2 coins, at most 5.
    Gain g = Calc({0, 1, -1, -1}, {0, 1, 2, 3}, 0, true, seed);
    EXPECT_GE(g.exp, 7);
    EXPECT_LE(g.exp, 11);
    EXPECT_GE(g.gold, 3);
    EXPECT_LE(g.gold, 5);
    // Two bots: halved, rounding toward zero; never more than 10 and 2.
    Gain b = Calc({-1, 1, 2, -1}, {0, 1, 2, 3}, 2, true, seed);
    EXPECT_LE(b.exp, 10);
    EXPECT_LE(b.gold, 2);
    // A person loses against a bot: 1 and 1.
    Gain l = Calc({0, 1, -1, -1}, {0, 1, 2, 3}, 1, true, seed);
    EXPECT_EQ(l.exp, 1);
    EXPECT_EQ(l.gold, 1);
    // Within 2.5 s of the start nothing is paid.
    Gain early = Calc({0, 1, -1, -1}, {0, 1, 2, 3}, 0, false, seed);
    EXPECT_EQ(early.exp, 0);
    EXPECT_EQ(early.gold, 0);
    // The running values carry over between removals and are clamped each time.
    Gain carried = Calc({0, 1, 1, 1}, {0, 1, 2, 3}, 0, true, seed, Gain{19, 5});
    EXPECT_EQ(carried.exp, 20);
    EXPECT_EQ(carried.gold, 5);
  }
  // A level-2 bot beating a level-0 bot can end on a coin gain of 1, which halves to 0.
  bool sawZero = false;
  for (uint64_t seed = 1; seed <= 200 && !sawZero; ++seed)
    sawZero = Calc({-1, 1, 3, -1}, {0, 1, 2, 3}, 2, true, seed).gold == 0;
  EXPECT_TRUE(sawZero);
}

// A tiny match scene: the persistent state, the referee, and fighter records.
class RefereeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::DataFolder::SetMemoryOnly();
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    eng::Platform::ResetOverrides();
    eng::Platform::SetLanguage(eng::SystemLanguage::English);
    eng::Platform::SetReachability(eng::NetworkReachability::ReachableViaLocalArea);
    engine = std::make_unique<eng::Engine>();
    Random::Global().InitState(7);
    gm = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  }
  void TearDown() override {
    engine.reset();
    eng::Platform::ResetOverrides();
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
  }
  // Builds the referee and one record per playing place (types and teams from `gm`).
  void Build() {
    auto& s = engine->scene();
    ref = s.CreateGameObject("StickmanManag")->AddComponent<StickmanManag>();
    GameObject* screen = s.CreateGameObject("AfterGame");
    after = screen->AddComponent<AfterGameUpgrade>();
    after->coinsType = {s.CreateGameObject("Coins"), s.CreateGameObject("Moai")};
    after->wifiWarning = s.CreateGameObject("Wifi");
    after->wifiWarning->SetActive(false);
    screen->SetActive(false);
    ref->afterGameScreen = after;
    for (int i = 0; i < 4; ++i) {
      if (gm->TypePl[static_cast<size_t>(i)] == -1) continue;
      auto* pd = s.CreateGameObject("Fighter" + std::to_string(i))->AddComponent<PlayerDirection>();
      pd->Team = gm->TeamPl[static_cast<size_t>(i)];
      pd->Type = gm->TypePl[static_cast<size_t>(i)];
      fighters[static_cast<size_t>(i)] = pd;
      ref->AddTarget(pd);
    }
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->StepOnce();
  }
  void Kill(int place) { ref->RemoveTarget(fighters[static_cast<size_t>(place)]); }

  std::unique_ptr<eng::Engine> engine;
  GameManager* gm = nullptr;
  StickmanManag* ref = nullptr;
  AfterGameUpgrade* after = nullptr;
  std::array<PlayerDirection*, 4> fighters{};
};

TEST_F(RefereeTest, FourFighterMatchEndsWhenOneTeamIsLeft) {
  gm->TypePl = {0, 1, 2, 3};
  Build();
  Steps(200);
  // Each death while teams still differ pays nothing yet.
  Kill(3);
  EXPECT_FALSE(ref->gainsPaid);
  Kill(1);
  EXPECT_FALSE(ref->gainsPaid);
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(ref->targets.size(), 2u);
  Kill(2);
  ASSERT_TRUE(ref->gainsPaid);
  EXPECT_EQ(ref->WinningTeam, 0);
  // The person won: the gains carried over three removals, clamped to at most 20 and 5.
  EXPECT_EQ(gm->coins, ref->goldToWin);
  EXPECT_GE(gm->coins, 1);
  EXPECT_LE(gm->coins, 5);
  EXPECT_LE(gm->exp, 20);
  EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(RefereeTest, OnlineEndStoresCoinsExperienceAndVictoryPoints) {
  gm->TypePl = {0, 1, 1, -1};
  gm->TeamPl = {0, 1, 0, 3};
  gm->VictoryPl = {2, 0, 0, 5};
  Build();
  Steps(200);
  Kill(1);  // team 1 is out: team 0 (places 0 and 2) wins
  ASSERT_TRUE(ref->gainsPaid);
  EXPECT_EQ(ref->WinningTeam, 0);
  int coins = gm->coins, exp = gm->exp;
  EXPECT_GE(coins, 1);
  EXPECT_LE(coins, 5);
  EXPECT_GE(exp, 1);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kCoins, -1), coins);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kExp, -1), exp);
  EXPECT_EQ(gm->moaiCoins, 0);
  // Victory points: every place of the winning team, the empty place 3 of team 3 not.
  EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{3, 0, 1, 5}));
  // The winners stop.
  EXPECT_FALSE(fighters[0]->enabled());
  EXPECT_FALSE(fighters[2]->enabled());
  // A later death on the winning side pays nothing again and awards no second point.
  Kill(2);
  EXPECT_EQ(gm->coins, coins);
  EXPECT_EQ(gm->exp, exp);
  EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{3, 0, 1, 5}));
}

TEST_F(RefereeTest, OfflineEndPaysTheSecondCurrencyAndWarnsFirstTime) {
  eng::Platform::SetReachability(eng::NetworkReachability::NotReachable);
  gm->TypePl = {0, 1, -1, -1};
  Build();
  Steps(200);
  Kill(1);
  ASSERT_TRUE(ref->gainsPaid);
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(gm->exp, 0);  // no experience offline
  EXPECT_GE(gm->moaiCoins, 3);
  EXPECT_LE(gm->moaiCoins, 5);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kMoaiCoins, -1), gm->moaiCoins);
  // The first offline end of the run shows the warning and remembers it.
  EXPECT_TRUE(after->wifiWarning->activeSelf());
  EXPECT_TRUE(gm->warnWifi);
  EXPECT_TRUE(after->coinsType[1]->activeSelf());
  EXPECT_FALSE(after->coinsType[0]->activeSelf());
}

TEST_F(RefereeTest, EarlyEndPaysNothing) {
  Build();
  Steps(10);  // 0.2 s
  Kill(1);
  ASSERT_TRUE(ref->gainsPaid);
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(gm->exp, 0);
}

TEST_F(RefereeTest, BoughtBonusesMultiplyTheGainAndCountDown) {
  struct Case {
    int coinBonus, expBonus;
    bool coinDoubled, expDoubled;
    int coinAfter, expAfter;
  };
  const Case cases[] = {
      {-1, -1, false, false, -1, -1},  // none bought
      {12, -1, true, false, 11, -1},   // coin bonus only
      {-1, 20, false, true, -1, 19},   // experience bonus only
      {0, 0, true, true, -1, -1},      // the last match of both
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coinBonus * 100 + c.expBonus);
    TearDown();
    SetUp();
    gm->bonusCoinsMatch = c.coinBonus;
    gm->bonusExpMatch = c.expBonus;
    Build();
    Steps(200);
    Kill(1);
    ASSERT_TRUE(ref->gainsPaid);
    EXPECT_EQ(gm->coins, ref->goldToWin * (c.coinDoubled ? 2 : 1));
    EXPECT_EQ(gm->exp, ref->expToWin * (c.expDoubled ? 2 : 1));
    EXPECT_EQ(gm->bonusCoinsMatch, c.coinAfter);
    EXPECT_EQ(gm->bonusExpMatch, c.expAfter);
    EXPECT_EQ(eng::Prefs::GetInt(Keys::kBonusCoinsMatch, -5), c.coinAfter);
    EXPECT_EQ(eng::Prefs::GetInt(Keys::kBonusExpMatch, -5), c.expAfter);
  }
}

// The after-match screen counts up: the gain labels fill at once but stay hidden; at 1 s the
// totals show what is stored, with the coin gain revealed; the experience gain at 1.7 s; a level
// rise opens its panel at 2.5 s.
TEST_F(RefereeTest, AfterMatchScreenShowsTheStoredTotalsAfterTheGain) {
  gm->TypePl = {0, 1, -1, -1};
  gm->TeamPl = {0, 1, 2, 3};
  gm->coins = 22;
  gm->exp = 10;  // level 0; any win's experience crosses 11
  Build();
  after->goldGainLabel = engine->scene().CreateGameObject("GoldGain");
  after->expGainLabel = engine->scene().CreateGameObject("ExpGain");
  after->levelUpPanel = engine->scene().CreateGameObject("LevelUp");
  for (GameObject* g : {after->goldGainLabel, after->expGainLabel, after->levelUpPanel}) g->SetActive(false);
  Steps(200);
  after->GoldF(gm->coins);
  Kill(1);
  ASSERT_TRUE(ref->gainsPaid);
  const int stored = gm->coins;
  ASSERT_GT(stored, 22);
  EXPECT_EQ(after->goldText[0], "22");
  EXPECT_EQ(after->gainText[0], "+" + std::to_string(stored - 22));
  EXPECT_FALSE(after->goldGainLabel->activeSelf());
  Steps(51);  // just past 1 s
  EXPECT_EQ(after->goldText[0], std::to_string(stored));
  EXPECT_TRUE(after->goldGainLabel->activeSelf());
  EXPECT_FALSE(after->expGainLabel->activeSelf());
  Steps(36);  // past 1.7 s
  EXPECT_TRUE(after->expGainLabel->activeSelf());
  EXPECT_FALSE(after->levelUpPanel->activeSelf());
  Steps(41);  // past 2.5 s
  EXPECT_TRUE(after->levelUpPanel->activeSelf());
  EXPECT_EQ(after->levelUpText[0], std::to_string(StickmanManag::LevelOf(gm->exp)));
}

TEST_F(RefereeTest, BalancesStopAtTheTopOfTheRangeAndReadBack) {
  // A won match on a full balance: the total stays at the top, never wraps round to a value
  // the next start would refuse (and so lose the whole balance).
  struct Case {
    const char* what;
    bool online;
    int bonus;  // matches of the bought bonus left, -1 none
    int GameManager::*field;
    const char* key;
    int start;
  } cases[] = {
      {"coins", true, -1, &GameManager::coins, Keys::kCoins, INT_MAX},
      {"coins doubled by the bonus", true, 3, &GameManager::coins, Keys::kCoins, INT_MAX - 3},
      {"experience", true, -1, &GameManager::exp, Keys::kExp, INT_MAX - 1},
      {"experience doubled by the bonus", true, 3, &GameManager::exp, Keys::kExp, INT_MAX},
      {"second currency", false, -1, &GameManager::moaiCoins, Keys::kMoaiCoins, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    eng::Platform::SetReachability(c.online ? eng::NetworkReachability::ReachableViaLocalArea
                                            : eng::NetworkReachability::NotReachable);
    gm->*c.field = c.start;
    gm->bonusCoinsMatch = gm->bonusExpMatch = c.bonus;
    Build();
    Steps(200);
    Kill(1);
    ASSERT_TRUE(ref->gainsPaid);
    ASSERT_GT(c.field == &GameManager::exp ? ref->expToWin : ref->goldToWin, 0);
    EXPECT_EQ(gm->*c.field, INT_MAX);
    EXPECT_EQ(eng::Prefs::GetInt(c.key, -1), INT_MAX);
    gm->LoadSettings();  // what the next start reads
    EXPECT_EQ(gm->*c.field, INT_MAX);
  }
  // The level of the largest experience and its progress bar.
  EXPECT_EQ(StickmanManag::LevelOf(INT_MAX), 13902);
  EXPECT_EQ(AfterGameUpgrade::LevelThreshold(13903), INT_MAX);
  after->levelCalc(StickmanManag::LevelOf(INT_MAX), INT_MAX);
  EXPECT_GE(after->levelFill, 0.f);
  EXPECT_LE(after->levelFill, 1.f);
}

TEST_F(RefereeTest, AfterGameLevelBarAcrossLevels) {
  Build();
  auto* bar = engine->scene().CreateGameObject("LevelBar")->AddComponent<eng::Image>();
  after->LevelBar = bar;
  struct Case {
    int exp, level, from, to;
    float fill;
  };
  const Case cases[] = {
      {0, 0, 0, 11, 0.f},     {11, 0, 0, 11, 1.f},        {12, 1, 11, 44, 1.f / 33},
      {20, 1, 11, 44, 9.f / 33}, {44, 1, 11, 44, 1.f}, {45, 2, 44, 100, 1.f / 56}, {72, 2, 44, 100, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    EXPECT_EQ(StickmanManag::LevelOf(c.exp), c.level);
    after->levelCalc(c.level, c.exp);
    EXPECT_EQ(after->expLastLevelTot, c.from);
    EXPECT_EQ(after->expNextLevelTot, c.to);
    EXPECT_NEAR(bar->fillAmount, c.fill, 1e-5);
  }
}

// Offline the gain is in the second currency and no experience is shown, and no level rises.
TEST_F(RefereeTest, AfterGameOfflineMatchShowsNoExperienceGain) {
  eng::Platform::SetReachability(eng::NetworkReachability::NotReachable);
  gm->TypePl = {0, 1, -1, -1};
  gm->exp = 10;
  Build();
  after->goldGainLabel = engine->scene().CreateGameObject("GoldGain");
  after->expGainLabel = engine->scene().CreateGameObject("ExpGain");
  after->levelUpPanel = engine->scene().CreateGameObject("LevelUp");
  for (GameObject* g : {after->goldGainLabel, after->expGainLabel, after->levelUpPanel}) g->SetActive(false);
  Steps(200);
  Kill(1);
  ASSERT_TRUE(ref->gainsPaid);
  Steps(150);  // past the whole sequence
  EXPECT_TRUE(after->goldGainLabel->activeSelf());
  EXPECT_EQ(after->gainText[1], "+" + std::to_string(gm->moaiCoins));
  EXPECT_EQ(after->moaiText[0], std::to_string(gm->moaiCoins));
  EXPECT_FALSE(after->expGainLabel->activeSelf());
  EXPECT_TRUE(after->expGainText[0].empty());
  EXPECT_FALSE(after->levelUpPanel->activeSelf());
}

TEST_F(RefereeTest, AfterGameFindsItsSourceAndStateAndOrdersItsPlans) {
  auto& s = engine->scene();
  auto* shared = s.CreateGameObject(kSharedSoundObject)->AddComponent<eng::AudioSource>();
  GameObject* screen = s.CreateGameObject("AfterGame");
  screen->SetActive(false);
  auto* a = screen->AddComponent<AfterGameUpgrade>();
  auto* front = s.CreateGameObject("Front")->AddComponent<eng::SpriteRenderer>();
  auto* back = s.CreateGameObject("Back")->AddComponent<eng::SpriteRenderer>();
  a->firstPlan = {front, nullptr};
  a->seconPlan = {back};
  screen->SetActive(true);  // created with the match end's first showing
  EXPECT_EQ(a->source, shared);
  EXPECT_EQ(a->Gmanag, gm);
  EXPECT_EQ(front->sortingOrder, 400);
  EXPECT_EQ(back->sortingOrder, 399);
  // The totals come from the state it found.
  gm->coins = 77;
  a->timeAff();
  EXPECT_EQ(a->goldText[1], "77");
}
