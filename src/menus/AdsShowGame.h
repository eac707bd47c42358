#pragma once
// Interstitial pacing at the end of a round.
#include "match/common/GameCommon.h"

namespace game {

struct AdsShowGameTuning {
  int roundsPerAd = 6;         // rounds between two interstitials
  int roundsPerAdMiniGame = 4; // in the mini-games (mode 7)
};
inline constexpr AdsShowGameTuning kAdsShowGame{};

class AdsShowGame : public Component {
 public:
  GameObject* transition = nullptr;  // hidden when an interstitial is shown

  /// Called once per reload countdown; true when an interstitial was shown.
  bool adAff();
};

}  // namespace game
