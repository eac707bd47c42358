/*
 * Connects the game to the advertising service. InitAd registers one listener and starts the
 * service, whose events pass through OnEvent to load, retry, pause, resume or pay out. An ad of
 * each kind is requested at start-up and again after it is hidden or fails to show. An
 * interstitial freezes time and mutes sound until Resume, while a rewarded video pays according to
 * the amount stored when it was asked for. The rest of the game gets in through the AdLink
 * functions set at the end.
 */
#include "menus/AdManager.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "match/flow/inGameManag.h"
#include "match/state/GameManager.h"
#include "menus/MenuManager.h"
#include "menus/RewardTimer.h"

namespace game {

void AdManager::Awake() {
  if (!Instance) {
    Instance = this;
    DontDestroyOnLoad(gameObject());
    return;
  }
  if (Instance.get() == this) return;
  // A copy from a reloaded scene; the persistent state may share its object, so only then
  // the component alone goes.
  if (GetComponent<GameManager>())
    Destroy(this);
  else
    Destroy(gameObject());
}

void AdManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the live instance.
  if (Instance.get() == this) Instance.reset();
}

void AdManager::InitAd() {
  if (InitMobilAd) return;
  InitMobilAd = true;
  AdService& ads = Ads::Service();
  // The callbacks hold a Ref and test it, as the service may call back after this component is
  // gone.
  Ref<AdManager> self(this);
  ads.SetListener([self](const AdEvent& e) {
    if (self) self->OnEvent(e);
  });
  ads.Initialize(Ads::ConfiguredKey(), [self] {
    if (self) self->OnSdkInitialized();
  });
}

void AdManager::OnSdkInitialized() {
  Log::Info("ads: service initialised");
  InitializeInterstitialAds();
  InitializeRewardedAds();
}

// The listener set by InitAd serves both kinds: registering is loading the first one.
void AdManager::InitializeInterstitialAds() { LoadInterstitial(); }
void AdManager::InitializeRewardedAds() { LoadRewardedAd(); }
void AdManager::LoadInterstitial() { Ads::Service().LoadInterstitial(kInterstitialUnit); }
void AdManager::LoadRewardedAd() { Ads::Service().LoadRewarded(kRewardedUnit); }

bool AdManager::ShowVideo() {
  AdService& ads = Ads::Service();
  if (!ads.IsInterstitialReady(kInterstitialUnit)) return false;
  // True means the show was requested; the pause waits for the Displayed event.
  ads.ShowInterstitial(kInterstitialUnit);
  return true;
}

void AdManager::ShowRewardVideo(int amount) {
  // Kept until the reward event, which carries no amount into OnRewardReceived. Negative values
  // are codes for other gains.
  coins = amount;
  AdService& ads = Ads::Service();
  if (ads.IsRewardedReady(kRewardedUnit)) ads.ShowRewarded(kRewardedUnit);
}

float AdManager::BackOffSeconds(int failures) {
  // Two to the power of failures: 1 gives 2 s, 3 gives 8 s, and 6 or more stays at 64 s.
  return std::ldexp(1.f, std::clamp(failures, 0, kAdManager.maxBackOffPower));
}

void AdManager::OnAdReady() { retryCount = 0; }

void AdManager::OnAdLoadFailed(AdKind kind) {
  // Both kinds share the count: an interstitial failure waits 2 s, and a rewarded one straight
  // after it waits 4 s. A load of either kind resets it.
  retryCount = Mathf::AddSaturated(retryCount, 1);
  const float wait = BackOffSeconds(retryCount);
  if (kind == AdKind::Interstitial)
    Invoke("LoadInterstitial", wait, [this] { LoadInterstitial(); });
  else
    Invoke("LoadRewardedAd", wait, [this] { LoadRewardedAd(); });
}

void AdManager::OnInterstitialDisplayed() {
  if (GameObject* cover = Find(kCoverName)) cover->SetActive(false);
  // The ad has the screen and the sound: the game holds still and quiet until it is hidden.
  if (!paused_) {
    muted_.clear();
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) {
      // The old state is stored before muting. A repeated Displayed event skips this block, or it
      // would record every source as muted and Resume would leave the game silent.
      muted_.emplace_back(Ref<AudioSource>(s), s->mute);
      s->mute = true;
    }
  }
  paused_ = true;
  pausedFor_ = 0;
  Time::SetTimeScale(0.f);
}

void AdManager::Resume() {
  // Hidden, a failed show and the timeout can all lead here, so a second call must change nothing.
  if (!paused_) return;
  paused_ = false;
  // The scale goes back to 1, not to whatever it was before the ad.
  Time::SetTimeScale(1.f);
  // Each source as it was before the ad: a music muted by a switch stays muted.
  for (auto& [source, mute] : muted_)
    if (source) source->mute = mute;
  muted_.clear();
}

void AdManager::OnInterstitialHidden() {
  Resume();
  LoadInterstitial();
}

void AdManager::OnAdShowFailed(AdKind kind) {
  if (kind == AdKind::Interstitial) {
    Resume();
    LoadInterstitial();
  } else {
    LoadRewardedAd();
  }
}

void AdManager::Update() {
  if (!paused_) return;
  // Unscaled time is needed, since the ad has set the time scale to 0.
  pausedFor_ += Time::unscaledDeltaTime();
  if (pausedFor_ < kAdManager.interstitialTimeout) return;
  // No hidden event came: the game is not left frozen behind a lost ad.
  Log::Warn("ads: the interstitial never reported its end; the game resumes");
  Resume();
  LoadInterstitial();
}

void AdManager::OnRewardReceived() {
  // Restarts the interstitial count: from 1, a normal mode reaches its multiple of 6 after five
  // more rounds.
  Prefs::SetInt(Keys::kRoundsPlayed, 1);
  Log::Info("ads: reward received for ", coins);
  if (MenuManager* menu = FindObjectOfType<MenuManager>()) {
    GameManager* gm = FindObjectOfType<GameManager>(true);
    if (!gm) return;
    // In the menus, -4 to -1 each pick a purchase or bonus; other negative values give nothing,
    // and the rest are added as coins.
    switch (coins) {
      case -4: menu->buyMiniGamesWithAds(); return;
      case -3: menu->swapWithAds(); return;
      case -2: menu->ExpPerMatchButton(); return;
      case -1: menu->CoinPerMatchButton(); return;
      default: break;
    }
    if (coins < 0) return;
    gm->coins = Mathf::AddSaturated(gm->coins, coins);
    Prefs::SetInt(Keys::kCoins, gm->coins);
    Prefs::Save();
    menu->showGold();
    if (RewardTimer* tier = FindRewardTier(coins)) tier->pressedAfterReward();
    return;
  }
  // With no menu present the reward belongs to the match, and the mode decides what it does.
  if (FindObjectOfType<inGameManag>()) {
    GameManager* gm = FindObjectOfType<GameManager>(true);
    if (!gm) return;
    if (gm->Mode == GameMode::kTower) RewardLink::towerRetry();
    if (gm->Mode == GameMode::kSurvival) RewardLink::survivalReward();
  }
}

void AdManager::OnEvent(const AdEvent& e) {
  const bool inter = e.kind == AdKind::Interstitial;
  switch (e.type) {
    case AdEventType::Loaded:
      OnAdReady();
      break;
    case AdEventType::LoadFailed:
      OnAdLoadFailed(e.kind);
      break;
    case AdEventType::Displayed:
      if (inter) OnInterstitialDisplayed();
      break;
    case AdEventType::Hidden:
      // Closing a rewarded video only loads the next one; the gain comes from the separate Reward
      // event.
      if (inter)
        OnInterstitialHidden();
      else
        LoadRewardedAd();
      break;
    case AdEventType::DisplayFailed:
      OnAdShowFailed(e.kind);
      break;
    case AdEventType::Reward:
      if (!inter) OnRewardReceived();
      break;
    default:
      break;
  }
}

// The persistent state starts the service, the match asks for rewarded videos, the editor for
// interstitials.
static const bool kAdLinked = [] {
  AdLink::start = []() -> bool {
    // Looked up at each call, with a search in case Awake has not yet set Instance.
    AdManager* ads = AdManager::Instance ? AdManager::Instance.get() : FindObjectOfType<AdManager>(true);
    if (ads) ads->InitAd();
    return ads != nullptr;
  };
  AdLink::showRewardVideo = [](int amount) -> bool {
    AdManager* ads = AdManager::Instance ? AdManager::Instance.get() : FindObjectOfType<AdManager>(true);
    if (ads) ads->ShowRewardVideo(amount);
    return ads != nullptr;
  };
  AdLink::showInterstitial = []() -> bool {
    AdManager* ads = AdManager::Instance ? AdManager::Instance.get() : FindObjectOfType<AdManager>(true);
    // Unlike the two above, this is false also when no interstitial is loaded.
    return ads && ads->ShowVideo();
  };
  return true;
}();

}  // namespace game
