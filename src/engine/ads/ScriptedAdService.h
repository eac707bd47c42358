#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"

namespace eng {

/// Tests decide: when initialisation and loads finish, whether they fail, and which events a
/// show produces. Every call is recorded in `calls` ("LoadInterstitial:unit", ...).
class ScriptedAdService : public AdService {
 public:
  /// What a show of a ready ad posts (the ad is used up either way).
  enum class ShowOutcome { Succeed, Fail, Script };

  void Initialize(const std::string& key, std::function<void()> onInitialized) override;
  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialReady(const std::string& unitId) const override;
  void ShowInterstitial(const std::string& unitId) override;
  void LoadRewarded(const std::string& unitId) override;
  bool IsRewardedReady(const std::string& unitId) const override;
  void ShowRewarded(const std::string& unitId) override;

  /// Posts Initialized (when auto-init is off).
  void FinishInitialize();
  /// Finishes the oldest pending load of `kind`: Loaded (ready) or LoadFailed. False if none.
  bool FinishLoad(AdKind kind, bool success);
  int PendingLoads(AdKind kind) const;
  /// Tests may post any event directly.
  void Inject(AdEvent e) { Post(std::move(e)); }

  bool autoInitialize = true;  // Initialize posts Initialized at once
  ShowOutcome interstitialOutcome = ShowOutcome::Succeed;
  ShowOutcome rewardedOutcome = ShowOutcome::Succeed;
  std::vector<AdEvent> script;  // posted for ShowOutcome::Script
  int rewardAmount = 1;
  std::string rewardLabel = "reward";
  std::string lastKey;
  std::vector<std::string> calls;

 private:
  void Show(AdKind kind, const std::string& unitId);
  std::function<void()> pendingInit_;
  std::map<AdKind, std::vector<std::string>> pending_;
  std::map<AdKind, std::map<std::string, bool>> ready_;
};

}  // namespace eng
