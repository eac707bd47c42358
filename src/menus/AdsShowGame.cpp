#include "menus/AdsShowGame.h"

#include "engine/storage/Prefs.h"
#include "match/GameManager.h"
#include "menus/AdManager.h"

namespace game {

bool AdsShowGame::adAff() {
  GameManager* gm = GameManager::instance;
  AdManager* ads = FindObjectOfType<AdManager>(true);
  const int mode = gm ? gm->Mode : 0;
  if (mode == 5) {
    // Survival: a coin toss, the stored count is left alone.
    return Random::Global().Range(0, 2) == 1 && ads && ads->ShowInterstitial();
  }
  const int count = Prefs::GetInt(Keys::kRoundsPlayed, 0) + 1;
  Prefs::SetInt(Keys::kRoundsPlayed, count);
  const int every = mode == 7 ? kAdsShowGame.roundsPerAdMiniGame : kAdsShowGame.roundsPerAd;
  if (count % every != 0 || !ads || !ads->ShowInterstitial()) return false;
  if (transition) transition->SetActive(false);
  return true;
}

}  // namespace game
