/*
 * Runs loads and shows on countdowns that Tick lowers. Each pair of kind and unit has its own
 * slot, which goes from loading to ready and is emptied by a show, while a single set of show
 * fields allows one ad on screen at a time.
 */
#include "engine/ads/TimedAdService.h"

#include <algorithm>

namespace eng {

void TimedAdService::Load(AdKind kind, const std::string& unitId) {
  Slot& s = slots_[{kind, unitId}];
  if (s.loading || s.ready) return;  // one ad per unit at a time
  s.loading = true;
  s.loadLeft = std::max(0.f, loadSeconds);
}

bool TimedAdService::Ready(AdKind kind, const std::string& unitId) const {
  auto it = slots_.find({kind, unitId});
  return it != slots_.end() && it->second.ready;
}

void TimedAdService::Show(AdKind kind, const std::string& unitId) {
  auto it = slots_.find({kind, unitId});
  if (showing_ || it == slots_.end() || !it->second.ready) {
    Post(AdEventType::DisplayFailed, kind, unitId, showing_ ? "another ad is showing" : "not ready");
    return;
  }
  it->second.ready = false;
  showing_ = true;
  showKind_ = kind;
  showUnit_ = unitId;
  showLeft_ = std::max(0.f, showSeconds);
  Post(AdEventType::Displayed, kind, unitId);
}

void TimedAdService::Tick(float unscaledDt) {
  float dt = std::max(0.f, unscaledDt);
  for (auto& [key, s] : slots_) {
    if (!s.loading) continue;
    s.loadLeft -= dt;
    // With loadSeconds at 1 and ticks of 0.4, the rest goes 0.6, 0.2, -0.2, so the third tick
    // finishes the load.
    if (s.loadLeft > 0) continue;
    s.loading = false;
    s.ready = true;
    Post(AdEventType::Loaded, key.first, key.second);
  }
  if (!showing_) return;
  showLeft_ -= dt;
  if (showLeft_ > 0) return;
  // Cleared before delivery, which follows Tick, so a handler of Hidden can already start another
  // show.
  showing_ = false;
  if (showKind_ == AdKind::Rewarded) PostReward(showUnit_, rewardAmount, rewardLabel);
  Post(AdEventType::Hidden, showKind_, showUnit_);
}

}  // namespace eng
