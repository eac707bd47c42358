#pragma once
#include <map>
#include <string>

#include "engine/ads/AdService.h"

namespace eng {

/// The local stand-in's timing, without drawing. A load finishes `loadSeconds` of real time
/// later; a show of a ready ad posts Displayed at once, stays showing for `showSeconds`, then
/// posts Reward (rewarded only) and Hidden. A show when not ready or while another ad shows
/// posts DisplayFailed, so every show ends. The full-screen stand-in derives from it and
/// draws its card while showing(). Time is what Pump is given (unscaled).
class TimedAdService : public AdService {
 public:
  void LoadInterstitial(const std::string& unitId) override { Load(AdKind::Interstitial, unitId); }
  bool IsInterstitialReady(const std::string& unitId) const override { return Ready(AdKind::Interstitial, unitId); }
  void ShowInterstitial(const std::string& unitId) override { Show(AdKind::Interstitial, unitId); }
  void LoadRewarded(const std::string& unitId) override { Load(AdKind::Rewarded, unitId); }
  bool IsRewardedReady(const std::string& unitId) const override { return Ready(AdKind::Rewarded, unitId); }
  void ShowRewarded(const std::string& unitId) override { Show(AdKind::Rewarded, unitId); }

  bool showing() const { return showing_; }
  AdKind showingKind() const { return showKind_; }
  /// Real seconds left of the current show.
  float showRemaining() const { return showing_ ? showLeft_ : 0.f; }

  float loadSeconds = 1.f;
  float showSeconds = 5.f;
  int rewardAmount = 1;
  std::string rewardLabel = "reward";

 protected:
  void Tick(float unscaledDt) override;

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    float loadLeft = 0;
  };
  void Load(AdKind kind, const std::string& unitId);
  bool Ready(AdKind kind, const std::string& unitId) const;
  void Show(AdKind kind, const std::string& unitId);

  std::map<std::pair<AdKind, std::string>, Slot> slots_;
  bool showing_ = false;
  AdKind showKind_ = AdKind::Interstitial;
  std::string showUnit_;
  float showLeft_ = 0;
};

}  // namespace eng
