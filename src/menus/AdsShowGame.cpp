#include "menus/AdsShowGame.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"
#include "menus/AdManager.h"
#include "match/state/ServiceLinks.h"

namespace game {

bool AdsShowGame::adAff() {
  GameManager* gm = GameManager::instance;
  AdManager* ads = FindObjectOfType<AdManager>(true);
  const int mode = gm ? gm->Mode : 0;
  if (mode == 5) {
    // Survival: a coin toss, the stored count is left alone.
    return Random::Global().Range(0, 2) == 1 && ads && ads->ShowInterstitial();
  }
  const int count = Mathf::AddSaturated(std::max(Prefs::GetInt(Keys::kRoundsPlayed, 0), 0), 1);
  Prefs::SetInt(Keys::kRoundsPlayed, count);
  const int every = mode == 7 ? kAdsShowGame.roundsPerAdMiniGame : kAdsShowGame.roundsPerAd;
  if (count % every != 0 || !ads || !ads->ShowInterstitial()) return false;
  if (transition) transition->SetActive(false);
  return true;
}

// The match's end of round asks for the interstitial pacing.
static const bool kRoundEndLinked = [] {
  AdLink::roundEnd = []() -> bool {
    AdsShowGame* ads = FindObjectOfType<AdsShowGame>(true);
    if (ads) ads->adAff();
    return ads != nullptr;
  };
  return true;
}();

}  // namespace game
