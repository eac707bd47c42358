#include "menus/AdsShowGame.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "match/state/GameManager.h"
#include "match/state/ServiceLinks.h"
#include "menus/AdManager.h"

namespace game {

bool AdsShowGame::adAff() {
  Manager = Find(GameManager::kObjectName);
  gameManager = Manager ? Manager->GetComponent<GameManager>() : GameManager::instance.get();
  // Absent, not a number or below zero: no matches counted yet.
  match = std::max(Prefs::GetInt(Keys::kRoundsPlayed, 0), 0);
  AdManager* ads = AdManager::Instance.get();
  bool shown = false;
  const bool survival = gameManager && (gameManager->Survival || gameManager->Mode == GameMode::kSurvival);
  if (survival) {
    // A coin toss; the stored count is left alone.
    chanceAds = Random::Global().Range(0, 2);
  } else {
    match = Mathf::AddSaturated(match, 1);
    Prefs::SetInt(Keys::kRoundsPlayed, match);
    const int mode = gameManager ? gameManager->Mode : 0;
    const int every = mode == GameMode::kMiniGame ? kAdsShowGame.roundsPerAdMiniGame : kAdsShowGame.roundsPerAd;
    if (match % every == 0 && ads && ads->ShowVideo()) {
      shown = true;
      if (transi) transi->SetActive(false);
    }
  }
  if (chanceAds == 1 && !shown && ads && ads->ShowVideo()) {
    shown = true;
    if (transi) transi->SetActive(false);
  }
  return shown;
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
