// The menu's economy on the scene the window builds: exchanges, bonuses, the mini-game purchase,
// volumes, popups, the timed rewards with their stored clock, the rules page and the shop.
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "match/state/GameManager.h"
#include "menu_fixture.h"
#include "menus/AdManager.h"
#include "menus/MenuManager.h"
#include "menus/ParamManager.h"
#include "menus/RewardTimer.h"
#include "menus/ShopMenu.h"
#include "menus/Unlockables.h"
#include "scenes/MenuScene.h"

using namespace game;

namespace {

constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kStartTicks = 638'000'000'000'000'000;  // a day in the 2020s

class EconomyTest : public MenuStoreTest {
 protected:
  MenuManager* Open() {
    eng::Platform::SetNowTicks(now);
    RegisterMenuScene();
    engine->LoadScene(kMenuSceneNumber);
    engine->ApplyPendingLoad();
    Seconds(0.8f);
    m = eng::FindObjectOfType<MenuManager>(true);
    gm = GameManager::instance.get();
    return m;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine->Frame(0.02f);
  }
  void Advance(int64_t ms) {
    now += ms * kTicksPerMs;
    eng::Platform::SetNowTicks(now);
  }
  // Loads every pending advertisement so the next rewarded video is shown and pays.
  void ReadyAds() {
    while (ads->FinishLoad(eng::AdKind::Rewarded, true)) {
    }
    while (ads->FinishLoad(eng::AdKind::Interstitial, true)) {
    }
    engine->Frame(0.02f);
  }
  void Watch(int amount) {
    ReadyAds();
    AdManager::Instance->ShowRewardVideo(amount);
    engine->Frame(0.02f);
  }
  int StoredCoins() const { return eng::Prefs::GetInt(Keys::kCoins, -1); }

  int64_t now = kStartTicks;
  MenuManager* m = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace

TEST_F(EconomyTest, SideFunctionsExchanges) {
  Open();
  struct Case {
    bool withAd;
    int moai, coins, moaiAfter, coinsAfter;
  };
  const Case cases[] = {
      {false, 99, 10, 99, 10},   // below 100 nothing happens
      {false, 100, 10, 0, 39},   // 29 coins
      {false, 250, 0, 150, 29},  // one exchange takes 100
      {true, 100, 10, 0, 85},    // 75 coins after an ad
      {true, 50, 0, 0, 38},      // what is left: 50 / 1.3334 + 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.withAd << " " << c.moai);
    gm->moaiCoins = c.moai;
    gm->coins = c.coins;
    eng::Prefs::DeleteKey(Keys::kCoins);
    if (c.withAd)
      m->swapWithAds();
    else
      m->swapFree();
    EXPECT_EQ(gm->moaiCoins, c.moaiAfter);
    EXPECT_EQ(gm->coins, c.coinsAfter);
    const bool changed = c.moai >= 100 || c.withAd;
    EXPECT_EQ(StoredCoins(), changed ? c.coinsAfter : -1);
    if (changed) {
      EXPECT_EQ(eng::Prefs::GetInt(Keys::kMoaiCoins, -1), c.moaiAfter);
      EXPECT_EQ(m->CoinAff[0]->text, std::to_string(c.coinsAfter));
      EXPECT_EQ(m->moaiCoinAffT[0]->text, std::to_string(c.moaiAfter));
    }
  }
  // Offered by video only from 100 on; the video's reward does the exchange and rests the button.
  auto* swapTimer = eng::FindObjectOfType<TokenSwapTimer>(true);
  ASSERT_NE(swapTimer, nullptr);
  gm->moaiCoins = 99;
  gm->coins = 0;
  ReadyAds();
  m->showVideoOtherOption(-3);
  engine->Frame(0.02f);
  EXPECT_EQ(gm->coins, 0) << "not offered below 100";
  gm->moaiCoins = 100;
  m->showVideoOtherOption(-3);
  engine->Frame(0.02f);
  EXPECT_EQ(gm->coins, 75);
  EXPECT_EQ(gm->moaiCoins, 0);
  EXPECT_FALSE(swapTimer->ClickButton->interactable());
  EXPECT_EQ(eng::Prefs::GetString(Keys::kLastTokenSwap, ""), std::to_string(now));
}

TEST_F(EconomyTest, SideFunctionsBonusesAndMiniGames) {
  Open();
  // A video not ready grants nothing.
  gm->bonusExpMatch = -1;
  m->showVideoOtherOption(-2);
  engine->Frame(0.02f);
  EXPECT_EQ(gm->bonusExpMatch, -1);
  struct Case {
    int opt, before, after;
  };
  for (Case c : {Case{-2, -1, 20}, Case{-2, 1, 22}, Case{-2, 2, 2}, Case{-1, -1, 12}, Case{-1, 5, 5}}) {
    SCOPED_TRACE(testing::Message() << c.opt << " " << c.before);
    int& bonus = c.opt == -2 ? gm->bonusExpMatch : gm->bonusCoinsMatch;
    bonus = c.before;
    ReadyAds();
    m->showVideoOtherOption(c.opt);
    engine->Frame(0.02f);
    EXPECT_EQ(bonus, c.after);
    if (c.after != c.before)
      EXPECT_EQ(eng::Prefs::GetInt(c.opt == -2 ? Keys::kBonusExpMatch : Keys::kBonusCoinsMatch, 0), c.after);
  }
  // Mini-games: refused under 250, bought with exactly 250, never charged twice.
  m->wrongSound = m->Coin;
  gm->coins = 249;
  m->buyMiniGames();
  EXPECT_EQ(gm->coins, 249);
  EXPECT_FALSE(m->unlocks->miniGame[0]);
  gm->coins = 250;
  m->MiniGameLock->SetActive(true);
  m->buyMiniGames();
  EXPECT_EQ(gm->coins, 0);
  EXPECT_TRUE(m->unlocks->miniGame[0]);
  EXPECT_FALSE(m->MiniGameLock->activeSelf());
  EXPECT_EQ(StoredCoins(), 0);
  gm->coins = 300;
  m->buyMiniGames();
  EXPECT_EQ(gm->coins, 300) << "owned: nothing charged";
  // Owned: the video is not offered.
  ReadyAds();
  const size_t calls = ads->calls.size();
  m->showVideoOtherOption(-4);
  EXPECT_EQ(ads->calls.size(), calls);
  // Not owned (a new run on a fresh folder would say so): the video unlocks it without coins.
  m->unlocks->miniGame[0] = false;
  m->showVideoOtherOption(-4);
  engine->Frame(0.02f);
  EXPECT_TRUE(m->unlocks->miniGame[0]);
  EXPECT_EQ(gm->coins, 300);
}

TEST_F(EconomyTest, SideFunctionsVolumesPanelsAndPopups) {
  Open();
  struct Case {
    float v, music, effects;
  };
  for (Case c : {Case{0.5f, 0.1f, 0.125f}, Case{1, 0.2f, 0.25f}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.v);
    m->musicBar->SetValue(c.v);
    m->seBar->SetValue(c.v);
    m->SetMusicVolume(c.v);
    m->SetEffectsVolume(c.v);
    EXPECT_NEAR(gm->VolumeMusic, c.music, 1e-6);
    EXPECT_NEAR(m->source->volume, c.music, 1e-6);
    EXPECT_NEAR(gm->VolumeSoundEffect, c.effects, 1e-6);
    EXPECT_NEAR(m->soundEffect->volume, c.effects, 1e-6);
    EXPECT_NEAR(m->MusicImage->fillAmount, c.v, 1e-5);
    EXPECT_NEAR(m->SFImage->fillAmount, c.v, 1e-5);
  }
  // The effects slider beeps only while the audio panel is shown and the volume changed.
  m->ButtonPress1 = nullptr;
  m->soundEffect->Stop();
  m->SetEffectsVolume(0.5f);
  EXPECT_FALSE(m->soundEffect->isPlaying()) << "panel closed";
  m->audioSettings();
  ASSERT_TRUE(m->ParamMusic->activeSelf());
  m->SetEffectsVolume(0.5f);
  EXPECT_FALSE(m->soundEffect->isPlaying()) << "same volume";
  m->SetEffectsVolume(0.8f);
  EXPECT_TRUE(m->soundEffect->isPlaying());
  // Stored volumes outside the slider range are shown clamped and kept until the slider moves.
  m->removeAudioSettings();
  m->VolumeMusic = gm->VolumeMusic = 0.5f;
  m->audioSettings();
  EXPECT_FLOAT_EQ(m->musicBar->value(), 1.f);
  EXPECT_FLOAT_EQ(gm->VolumeMusic, 0.5f);
  // The quit popup does not open over the audio panel; it quits.
  m->quitButton();
  EXPECT_FALSE(m->QuitWindow->activeSelf());
  m->removeAudioSettings();
  m->quitButton();
  EXPECT_TRUE(m->QuitWindow->activeSelf());
  EXPECT_TRUE(m->optionButton[1]->activeSelf());
  m->audioSettings();
  EXPECT_FALSE(m->ParamMusic->activeSelf()) << "no audio panel over the quit popup";
  m->CancelQuit();
  EXPECT_FALSE(m->QuitWindow->activeSelf());
  // Popups and links go to the browser through the platform layer.
  std::vector<std::string> opened;
  eng::Platform::SetOpenURLHandler([&](const std::string& u) { opened.push_back(u); });
  m->ShowDiscordPopup();
  const auto& p = m->popups[MenuManager::kDiscord];
  EXPECT_TRUE(p.back->activeSelf());
  EXPECT_FALSE(p.guard->activeSelf());
  Seconds(0.7f);
  EXPECT_NEAR(p.popup->transform()->localScale().x, 1.f, 1e-4);
  m->Discord();
  m->Terms();
  EXPECT_EQ(opened.size(), 2u);
  m->HideDiscordPopup();
  EXPECT_TRUE(p.guard->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(p.back->activeSelf());
  eng::Platform::SetOpenURLHandler(nullptr);
  // The consent can be answered again from the options panel.
  m->PrivacyButton();
  EXPECT_TRUE(m->gdprAff->activeSelf());
  m->AcceptGDPR();
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kConsentGiven, -1), 1);
  EXPECT_EQ(eng::Prefs::GetInt(Keys::kConsentAnswered, 0), 1);
}

TEST_F(EconomyTest, RewardTiersCountDownAndSurviveARestart) {
  Open();
  auto* fifty = eng::FindObjectOfType<FiftyReward>(true);
  auto* hundred = eng::FindObjectOfType<HundredReward>(true);
  ASSERT_NE(fifty, nullptr);
  ASSERT_NE(hundred, nullptr);
  EXPECT_TRUE(fifty->ClickButton->interactable()) << "first start: available";
  gm->coins = 0;
  ReadyAds();
  fifty->ClickButton->Press();
  engine->Frame(0.02f);
  EXPECT_EQ(gm->coins, 50);
  EXPECT_EQ(StoredCoins(), 50);
  EXPECT_FALSE(fifty->ClickButton->interactable());
  EXPECT_TRUE(hundred->ClickButton->interactable()) << "tiers apart";
  Advance(20);
  engine->Frame(0.02f);
  EXPECT_EQ(fifty->Time->text, "0:59:59") << "whole seconds, never 60";
  // A restart keeps the rest; an hour after the reward the button wakes with its animation.
  Advance(30 * 60 * 1000);
  Restart();
  Open();
  fifty = eng::FindObjectOfType<FiftyReward>(true);
  EXPECT_FALSE(fifty->ClickButton->interactable());
  engine->Frame(0.02f);
  EXPECT_EQ(fifty->Time->text, "0:29:59");
  Advance(30 * 60 * 1000);
  engine->Frame(0.02f);
  EXPECT_TRUE(fifty->ClickButton->interactable());
  EXPECT_EQ(fifty->Time->text, RewardTexts::kReady);
  Seconds(2.5f);
  EXPECT_NEAR(fifty->sablier->transform()->localScale().y, 0.62f, 1e-3) << "hourglass smashed and restored";
  EXPECT_NEAR(fifty->stars[3]->transform()->localScale().x, 0.25f, 1e-3);
}

TEST_F(EconomyTest, RewardStoredTimesAndClockSetBack) {
  struct Case {
    const char* stored;
    int64_t offsetMs;  // now minus the stored time
    bool available;
  };
  const Case cases[] = {
      {"not a number", 0, true},
      {"", 0, true},
      {"12abc", 0, true},
      {nullptr, 10 * 60 * 1000, false},       // ten minutes ago: resting
      {nullptr, 61 * 60 * 1000, true},        // over while the game was closed: no animation
      {nullptr, -10 * 60 * 1000, true},       // clock set back before the reward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : std::to_string(c.offsetMs));
    Restart();
    eng::Prefs::SetString(Keys::kLastReward25,
                          c.stored ? c.stored : std::to_string(now - c.offsetMs * kTicksPerMs));
    eng::Prefs::Save();
    Open();
    auto* tier = eng::FindObjectOfType<TwentyFiveReward>(true);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->ClickButton->interactable(), c.available);
    EXPECT_NEAR(tier->sablier->transform()->localScale().y, 0.62f, 1e-4) << "no wake-up animation";
  }
  EXPECT_EQ(RewardTimer::CountdownText(3599.99f), "0:59:59");
  EXPECT_EQ(RewardTimer::CountdownText(7322.f), "2:02:02");
}

TEST_F(EconomyTest, RulesSlidersSwitchesAndDefaults) {
  Open();
  m->Player1Button(0);
  Seconds(0.6f);
  m->Param();
  Seconds(0.1f);
  auto* rules = eng::FindObjectOfType<ParamManager>(true);
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(m->ParamPanel->activeSelf());
  struct Case {
    float v, damage, jumpTime, jumpForce;
  };
  for (Case c : {Case{0.5f, 2.5f, 30, 175}, Case{0.345f, 1.7f, 22.25f, 136.25f}, Case{1, 5, 55, 300},
                 Case{0, 0, 5, 50}, Case{0.25f, 1.2f, 17.5f, 112.5f}}) {
    SCOPED_TRACE(c.v);
    rules->DamMultbar->SetValue(c.v);
    rules->JumpTimebar->SetValue(c.v);
    rules->JumpForcebar->SetValue(c.v);
    EXPECT_FLOAT_EQ(gm->damageMult, c.damage);
    EXPECT_FLOAT_EQ(gm->jumpTime, c.jumpTime);
    EXPECT_FLOAT_EQ(gm->jumpForce, c.jumpForce);
    EXPECT_EQ(rules->DamMult[0]->text, "x" + ParamManager::Number(c.damage));
    EXPECT_EQ(rules->JumpForce[1]->text, ParamManager::Number(c.jumpForce));
    EXPECT_FLOAT_EQ(rules->DamBar->fillAmount, c.v);
  }
  // The switches: instant KO is shown as the reverse of the damage flag.
  gm->Damage = false;
  rules->RefreshRulesPanel();
  EXPECT_EQ(rules->instantKo->text, RulesTexts::kOn);
  EXPECT_TRUE(rules->iconKoOn->activeSelf());
  EXPECT_TRUE(rules->ON_OFF_D[0]->activeSelf());
  rules->HandleRulesTap(RulesTexts::kDamageSwitch);
  EXPECT_TRUE(gm->Damage);
  EXPECT_EQ(rules->instantKo->text, RulesTexts::kOff);
  EXPECT_TRUE(rules->iconKoOff->activeSelf());
  EXPECT_FALSE(rules->iconKoOn->activeSelf());
  // Below 0.1 the gravity switch flips silently; the others still click.
  gm->VolumeSoundEffect = 0.05f;
  rules->source = m->ParamPanel->AddComponent<eng::AudioSource>();  // nothing sounding yet
  const bool gravity = gm->Gravity;
  rules->HandleRulesTap(RulesTexts::kGravitySwitch);
  EXPECT_NE(gm->Gravity, gravity);
  EXPECT_FALSE(rules->source->isPlaying());
  rules->HandleRulesTap(RulesTexts::kShieldSwitch);
  EXPECT_TRUE(rules->source->isPlaying());
  rules->HandleRulesTap(RulesTexts::kBulletSwitch);
  EXPECT_TRUE(gm->bulletColWall);
  EXPECT_EQ(rules->bulletCollOn->text, RulesTexts::kOn);
  rules->defaultSettings();
  EXPECT_TRUE(gm->Gravity);
  EXPECT_FALSE(gm->Damage || gm->EnergyShield || gm->bulletColWall);
  EXPECT_FLOAT_EQ(gm->damageMult, 1);
  EXPECT_FLOAT_EQ(gm->jumpTime, 30);
  EXPECT_FLOAT_EQ(gm->jumpForce, 175);
  // Leaving the page stores them; the next run reads them back.
  gm->damageMult = 3.4f;
  m->returnParam();
  EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(Keys::kDamageMult, 0), 3.4f);
  // Opening the page writes nothing back: a stored value outside a slider is shown clamped and kept.
  gm->jumpForce = 900;
  gm->damageMult = 1.25f;
  m->Param();
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(gm->jumpForce, 900);
  EXPECT_FLOAT_EQ(gm->damageMult, 1.25f);
  EXPECT_FLOAT_EQ(rules->JumpForcebar->value(), 1);
  EXPECT_EQ(rules->JumpForce[0]->text, "300");
  rules->JumpForcebar->SetValue(0.5f);
  EXPECT_FLOAT_EQ(gm->jumpForce, 175);
}

namespace {

class ShopTest : public EconomyTest {
 protected:
  ShopMenu* OpenShop() {
    Open();
    shop = eng::FindObjectOfType<ShopMenu>(true);
    return shop;
  }
  nlohmann::json Save() const { return nlohmann::json::parse(ReadSave(), nullptr, false); }
  ShopMenu* shop = nullptr;
};

}  // namespace

TEST_F(ShopTest, ShopFirstStartExactPriceAndStoredSelection) {
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_TRUE(shop->loaded());
  EXPECT_EQ(shop->sel, 0);
  EXPECT_TRUE(shop->buy2->activeSelf());
  EXPECT_TRUE(shop->backgroundDefault->activeSelf());
  EXPECT_FALSE(shop->backgroundTwo->activeSelf());
  // Not enough coins: refused, nothing changes.
  gm->coins = 499;
  shop->BackgroundTwoSelected();
  EXPECT_EQ(gm->coins, 499);
  EXPECT_FALSE(shop->Backs[1]);
  // Exactly 500: bought, selected and stored; a second tap only selects.
  gm->coins = 500;
  shop->backTwoButton->Press();
  shop->BackgroundTwoSelected();
  EXPECT_EQ(gm->coins, 0);
  EXPECT_TRUE(shop->backgroundTwo->activeSelf());
  EXPECT_FALSE(shop->varnLeft->activeSelf());
  EXPECT_FALSE(shop->buy2->activeSelf());
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(m->CoinAff[0]->text, "0");
  nlohmann::json save = Save();
  EXPECT_EQ(save[Keys::kShopBackground], 1);
  EXPECT_EQ(save[Keys::kShopBackgrounds][1], true);
  // The default never changes ownership.
  shop->BackgroundDefaultSelected();
  EXPECT_EQ(Save()[Keys::kShopBackgrounds][1], true);
  shop->BackgroundTwoSelected();
  // A restart shows it, costs nothing.
  Restart();
  OpenShop();
  gm->coins = 800;
  Seconds(0.1f);
  EXPECT_EQ(shop->sel, 1);
  EXPECT_TRUE(shop->backgroundTwo->activeSelf());
  EXPECT_EQ(gm->coins, 800);
}

TEST_F(ShopTest, ShopStoredSelectionOfAnUnownedBackgroundNeverBuysIt) {
  struct Case {
    const char* save;
    bool keptAside;
  };
  const Case cases[] = {
      {R"({"shopBackground": 1})", false},                                   // a kill before the ownership
      {R"({"shopBackground": 1, "shopBackgrounds": "broken"})", true},       // unreadable ownership
      {R"({"shopBackground": 7, "shopBackgrounds": [true, false]})", false},  // outside the backgrounds
      {R"({"shopBackground": -1, "shopBackgrounds": [true]})", false},        // short array, lengthened
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    Restart();
    std::ofstream(dir / "prefs.json") << R"({"coins": 900})";
    WriteSave(c.save);
    OpenShop();
    ASSERT_TRUE(shop->loaded());
    EXPECT_EQ(gm->coins, 900) << "nothing bought at start";
    EXPECT_EQ(shop->sel, 0);
    EXPECT_TRUE(shop->backgroundDefault->activeSelf());
    ASSERT_EQ(shop->Backs.size(), 2u);
    EXPECT_FALSE(shop->Backs[1]);
    EXPECT_EQ(ReadSave().find("unreadable") != std::string::npos, c.keptAside);
  }
  // With fewer than two backgrounds the second is never indexed.
  shop->numBG = 1;
  shop->Backs = {true};
  shop->BackgroundTwoSelected();
  EXPECT_EQ(gm->coins, 900);
}
