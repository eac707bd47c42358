#pragma once
// The game's side of the advertising service: start-up, loads, rewarded videos.
#include <string>

#include "match/common/GameCommon.h"
#include "match/state/ServiceLinks.h"

namespace eng {
struct AdEvent;
}  // namespace eng

namespace game {

class AdManager : public Component {
 public:
  static constexpr const char* kInterstitialUnit = "interstitial";
  static constexpr const char* kRewardedUnit = "rewarded";

  int rewardAmount = 0;  // remembered by ShowRewardVideo

  /// Starts the service once; a second call does nothing.
  void InitAd();
  bool initialised() const { return started_; }
  /// Shows an interstitial when one is loaded; false otherwise.
  bool ShowInterstitial();
  /// Remembers `amount` and shows a rewarded video when one is loaded.
  void ShowRewardVideo(int amount);

 private:
  void OnEvent(const AdEvent& e);
  bool started_ = false;
};

}  // namespace game
