#include "menus/AdManager.h"

#include "engine/ads/AdService.h"
#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"

namespace game {

void AdManager::InitAd() {
  if (started_) return;
  started_ = true;
  AdService& ads = Ads::Service();
  Ref<AdManager> self(this);
  ads.SetListener([self](const AdEvent& e) {
    if (self) self->OnEvent(e);
  });
  ads.Initialize(Ads::ConfiguredKey(), [] {
    AdService& s = Ads::Service();
    s.LoadInterstitial(kInterstitialUnit);
    s.LoadRewarded(kRewardedUnit);
  });
}

bool AdManager::ShowInterstitial() {
  AdService& ads = Ads::Service();
  if (!ads.IsInterstitialReady(kInterstitialUnit)) return false;
  ads.ShowInterstitial(kInterstitialUnit);
  return true;
}

void AdManager::ShowRewardVideo(int amount) {
  rewardAmount = amount;
  AdService& ads = Ads::Service();
  if (ads.IsRewardedReady(kRewardedUnit)) ads.ShowRewarded(kRewardedUnit);
}

void AdManager::OnEvent(const AdEvent& e) {
  AdService& ads = Ads::Service();
  switch (e.type) {
    case AdEventType::Hidden:
    case AdEventType::DisplayFailed:
      // A shown ad is used up: ready the next one.
      if (e.kind == AdKind::Interstitial)
        ads.LoadInterstitial(kInterstitialUnit);
      else
        ads.LoadRewarded(kRewardedUnit);
      break;
    case AdEventType::Reward: {
      Prefs::SetInt(Keys::kRoundsPlayed, 1);
      GameManager* gm = GameManager::instance;
      if (!gm) break;
      if (gm->Mode == GameMode::kTower) RewardLink::towerRetry();
      if (gm->Mode == GameMode::kSurvival) RewardLink::survivalReward();
      break;
    }
    default:
      break;
  }
}

// The persistent state starts the service, the match asks for rewarded videos.
static const bool kAdLinked = [] {
  AdLink::start = []() -> bool {
    AdManager* ads = FindObjectOfType<AdManager>(true);
    if (ads) ads->InitAd();
    return ads != nullptr;
  };
  AdLink::showRewardVideo = [](int amount) -> bool {
    AdManager* ads = FindObjectOfType<AdManager>(true);
    if (ads) ads->ShowRewardVideo(amount);
    return ads != nullptr;
  };
  return true;
}();

}  // namespace game
