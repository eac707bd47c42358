#pragma once
// Interstitial pacing at the end of a round.
#include "match/common/GameCommon.h"

namespace game {

class GameManager;

struct AdsShowGameTuning {
  int roundsPerAd = 6;         // rounds between two interstitials
  int roundsPerAdMiniGame = 4; // in the mini-games (mode 7)
};
inline constexpr AdsShowGameTuning kAdsShowGame{};

class AdsShowGame : public Component {
 public:
  int chanceAds = 0;                 // 1: an interstitial after this round whatever the count
  GameObject* Manager = nullptr;     // the persistent state's object, found by its name
  GameManager* gameManager = nullptr;
  int match = 0;                     // the count read or written
  GameObject* transi = nullptr;      // hidden when an interstitial is shown

  /// Called once per reload countdown; true when an interstitial was shown.
  bool adAff();
};

}  // namespace game
