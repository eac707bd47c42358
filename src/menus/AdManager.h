#pragma once
// The game's side of the advertising service: start-up, one ad of each kind kept loaded with a
// back-off, the game paused under an interstitial, and the gains of rewarded videos.
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdService.h"
#include "match/common/GameCommon.h"
#include "match/state/ServiceLinks.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

struct AdManagerTuning {
  int maxBackOffPower = 6;              // waits of 2, 4, ... 64 s
  float interstitialTimeout = 60.f;     // real seconds an interstitial may hold the game
};
inline constexpr AdManagerTuning kAdManager{};

class AdManager : public Component {
 public:
  static constexpr const char* kInterstitialUnit = "interstitial";
  static constexpr const char* kRewardedUnit = "rewarded";
  /// The cover an interstitial hides (the reload transition of the match).
  static constexpr const char* kCoverName = "Transition";

  /// The one live instance; later copies remove themselves.
  static inline Ref<AdManager> Instance;

  int coins = 0;             // the amount of the rewarded video last asked for
  bool InitMobilAd = false;  // the service was started by this instance
  int retryCount = 0;        // load failures since the last load, both kinds

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Starts the service once; a second call does nothing.
  void InitAd();
  /// Shows an interstitial when one is loaded; false otherwise.
  bool ShowVideo();
  /// Remembers `amount` and shows a rewarded video when one is loaded.
  void ShowRewardVideo(int amount);
  void LoadInterstitial();
  void LoadRewardedAd();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();

  /// Seconds before the next load after `failures` failures in a row.
  static float BackOffSeconds(int failures);
  /// The game is held by an interstitial.
  bool pausedByAd() const { return paused_; }

  // Service events.
  void OnSdkInitialized();
  void OnAdReady();
  void OnAdLoadFailed(AdKind kind);
  void OnInterstitialDisplayed();
  void OnInterstitialHidden();
  void OnAdShowFailed(AdKind kind);
  void OnRewardReceived();

 private:
  void OnEvent(const AdEvent& e);
  void Resume();
  bool paused_ = false;
  float pausedFor_ = 0;  // real seconds
  std::vector<std::pair<Ref<AudioSource>, bool>> muted_;  // mute states before the ad
};

/// Inert: a banner's odds, read by nothing.
class AdBanner : public Component {
 public:
  int chanceAds = 0;
};

}  // namespace game
