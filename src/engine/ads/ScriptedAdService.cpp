/*
 * Records each call and lets the caller choose what it leads to. Loads wait in a pending list per
 * kind until FinishLoad settles them, success marks the unit ready, and a show uses that mark up
 * and posts the events of the chosen outcome. Everything goes through the base queue, so nothing
 * reaches the listener before a pump.
 */
#include "engine/ads/ScriptedAdService.h"

namespace eng {

void ScriptedAdService::Initialize(const std::string& key, std::function<void()> onInitialized) {
  calls.push_back("Initialize");
  lastKey = key;
  if (autoInitialize) {
    AdService::Initialize(key, std::move(onInitialized));
  } else {
    // The callback waits here until FinishInitialize passes it on together with lastKey.
    pendingInit_ = std::move(onInitialized);
  }
}

void ScriptedAdService::FinishInitialize() {
  AdService::Initialize(lastKey, std::move(pendingInit_));
  pendingInit_ = nullptr;
}

void ScriptedAdService::LoadInterstitial(const std::string& unitId) {
  calls.push_back("LoadInterstitial:" + unitId);
  pending_[AdKind::Interstitial].push_back(unitId);
}
void ScriptedAdService::LoadRewarded(const std::string& unitId) {
  calls.push_back("LoadRewarded:" + unitId);
  pending_[AdKind::Rewarded].push_back(unitId);
}

bool ScriptedAdService::IsInterstitialReady(const std::string& unitId) const {
  auto k = ready_.find(AdKind::Interstitial);
  if (k == ready_.end()) return false;
  auto it = k->second.find(unitId);
  // Both checks are needed: a unit already shown keeps its entry with the value false.
  return it != k->second.end() && it->second;
}
bool ScriptedAdService::IsRewardedReady(const std::string& unitId) const {
  auto k = ready_.find(AdKind::Rewarded);
  if (k == ready_.end()) return false;
  auto it = k->second.find(unitId);
  return it != k->second.end() && it->second;
}

// Settles loads in the order they were requested. With "a" and then "b" pending, a failing call
// posts LoadFailed for "a" and leaves "b" as the next one. A failure does not clear a ready mark
// the unit already had.
bool ScriptedAdService::FinishLoad(AdKind kind, bool success) {
  auto& q = pending_[kind];
  if (q.empty()) return false;
  // Copied, because the erase below would invalidate a reference to the front element.
  std::string unit = q.front();
  q.erase(q.begin());
  if (success) ready_[kind][unit] = true;
  Post(success ? AdEventType::Loaded : AdEventType::LoadFailed, kind, unit, success ? "" : "scripted failure");
  return true;
}

int ScriptedAdService::PendingLoads(AdKind kind) const {
  auto it = pending_.find(kind);
  return it == pending_.end() ? 0 : static_cast<int>(it->second.size());
}

void ScriptedAdService::ShowInterstitial(const std::string& unitId) {
  calls.push_back("ShowInterstitial:" + unitId);
  Show(AdKind::Interstitial, unitId);
}
void ScriptedAdService::ShowRewarded(const std::string& unitId) {
  calls.push_back("ShowRewarded:" + unitId);
  Show(AdKind::Rewarded, unitId);
}

void ScriptedAdService::Show(AdKind kind, const std::string& unitId) {
  bool ready = kind == AdKind::Interstitial ? IsInterstitialReady(unitId) : IsRewardedReady(unitId);
  if (!ready) {
    Post(AdEventType::DisplayFailed, kind, unitId, "not ready");
    return;
  }
  // Cleared before the outcome is chosen, so Fail and Script use the ad up too, and another show
  // needs a new successful load.
  ready_[kind][unitId] = false;  // an ad is shown once
  ShowOutcome outcome = kind == AdKind::Interstitial ? interstitialOutcome : rewardedOutcome;
  switch (outcome) {
    case ShowOutcome::Fail:
      Post(AdEventType::DisplayFailed, kind, unitId, "scripted failure");
      break;
    case ShowOutcome::Script:
      // Iterates over copies: kind and unit are overwritten to match this show, while script
      // itself stays unchanged for the next one.
      for (AdEvent e : script) {
        e.kind = kind;
        e.unitId = unitId;
        Post(std::move(e));
      }
      break;
    case ShowOutcome::Succeed: {
      Post(AdEventType::Displayed, kind, unitId);
      // The reward is queued between Displayed and Hidden, so a listener knows of it before the ad
      // closes.
      if (kind == AdKind::Rewarded) PostReward(unitId, rewardAmount, rewardLabel);
      Post(AdEventType::Hidden, kind, unitId);
      break;
    }
  }
}

}  // namespace eng
