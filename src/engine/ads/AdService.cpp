/*
 * Collects advertising events in a mutex-guarded queue and hands them to one listener when Pump
 * runs. The field-by-field Post and PostReward both end in the Post that takes a whole AdEvent,
 * the one place that appends to the queue. AdSystem pumps whichever service the Ads namespace
 * currently holds.
 */
#include "engine/ads/AdService.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace eng {

const char* AdEventName(AdEventType t) {
  switch (t) {
    case AdEventType::Initialized: return "Initialized";
    case AdEventType::Loaded: return "Loaded";
    case AdEventType::LoadFailed: return "LoadFailed";
    case AdEventType::Displayed: return "Displayed";
    case AdEventType::DisplayFailed: return "DisplayFailed";
    case AdEventType::Hidden: return "Hidden";
    case AdEventType::Clicked: return "Clicked";
    case AdEventType::Reward: return "Reward";
  }
  return "?";
}

void AdService::Initialize(const std::string& /*key*/, std::function<void()> onInitialized) {
  onInitialized_ = std::move(onInitialized);
  Post(AdEventType::Initialized, AdKind::Interstitial, "");
}

void AdService::Post(AdEvent e) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(e));
}

void AdService::Post(AdEventType type, AdKind kind, const std::string& unitId, std::string error) {
  AdEvent e;
  e.type = type;
  e.kind = kind;
  e.unitId = unitId;
  e.error = std::move(error);
  Post(std::move(e));
}

void AdService::PostReward(const std::string& unitId, int amount, std::string label) {
  AdEvent r;
  r.type = AdEventType::Reward;
  r.kind = AdKind::Rewarded;
  r.unitId = unitId;
  r.rewardAmount = amount;
  r.rewardLabel = std::move(label);
  Post(std::move(r));
}

size_t AdService::QueuedCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

void AdService::Pump(float unscaledDt) {
  // Tick runs before the queue is taken, so events it posts go out in this same pump.
  Tick(unscaledDt);
  std::deque<AdEvent> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taking the whole queue keeps the lock short and releases it before handlers run. A handler
    // may call Load or Show, which post and lock this same non-recursive mutex; holding it during
    // delivery would deadlock.
    batch.swap(queue_);
  }
  for (const AdEvent& e : batch) {
    if (e.type == AdEventType::Initialized) {
      // Set before the callback, so code in it sees IsInitialized() as true. The callback is moved
      // out and runs once, ahead of the listener.
      initialized_ = true;
      if (auto cb = std::move(onInitialized_)) cb();
      onInitialized_ = nullptr;
    }
    if (listener_) listener_(e);
  }
}

void NeverReadyAdService::LoadInterstitial(const std::string& unitId) {
  Post(AdEventType::LoadFailed, AdKind::Interstitial, unitId, "no advertising here");
}
void NeverReadyAdService::ShowInterstitial(const std::string& unitId) {
  Post(AdEventType::DisplayFailed, AdKind::Interstitial, unitId, "not ready");
}
void NeverReadyAdService::LoadRewarded(const std::string& unitId) {
  Post(AdEventType::LoadFailed, AdKind::Rewarded, unitId, "no advertising here");
}
void NeverReadyAdService::ShowRewarded(const std::string& unitId) {
  Post(AdEventType::DisplayFailed, AdKind::Rewarded, unitId, "not ready");
}

void AdSystem::Frame(float, float unscaledDt) { Ads::Service().Pump(unscaledDt); }

namespace Ads {
namespace {
std::unique_ptr<AdService>& current() {
  static std::unique_ptr<AdService> s = std::make_unique<NeverReadyAdService>();
  return s;
}
}  // namespace

AdService& Service() {
  if (Engine::Exists()) Engine::Get().GetSystem<AdSystem>();
  return *current();
}

void SetService(std::unique_ptr<AdService> service) {
  // Null falls back to NeverReadyAdService, so Service() can dereference without a check. The
  // replaced service is destroyed with its queued events and listener, so references kept from
  // Service() end here.
  current() = service ? std::move(service) : std::make_unique<NeverReadyAdService>();
}

std::string ConfiguredKey() {
  // An environment variable that is set but empty counts as unset.
  if (const char* env = std::getenv("STICKDUEL_AD_KEY"); env && *env) return env;
  return Prefs::GetString("ads.key", "local-stand-in");
}
}  // namespace Ads

}  // namespace eng
