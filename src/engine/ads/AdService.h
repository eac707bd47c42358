#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

enum class AdKind { Interstitial, Rewarded };
enum class AdEventType { Initialized, Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, Reward };

/// One event of the advertising service. Delivered by AdService::Pump on the main thread.
struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  int rewardAmount = 0;      // Reward only
  std::string rewardLabel;   // Reward only
  std::string error;         // LoadFailed / DisplayFailed
};

const char* AdEventName(AdEventType t);

/// The advertising service. Calls come from the main thread; events are queued (from any
/// thread) and delivered in order only at Pump, which AdSystem runs once per frame, so a
/// handler never runs inside a Load or Show call.
class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdService() = default;

  /// Starts the service; `onInitialized` runs at a later pump. `key` is a secret: never logged.
  virtual void Initialize(const std::string& key, std::function<void()> onInitialized);
  bool IsInitialized() const { return initialized_; }

  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
  /// Ends with Displayed ... Hidden, or DisplayFailed (also when not ready).
  virtual void ShowInterstitial(const std::string& unitId) = 0;
  virtual void LoadRewarded(const std::string& unitId) = 0;
  virtual bool IsRewardedReady(const std::string& unitId) const = 0;
  /// Ends with Displayed, Reward, Hidden, or DisplayFailed.
  virtual void ShowRewarded(const std::string& unitId) = 0;

  /// The one receiver of events (the game's ad manager).
  void SetListener(Listener l) { listener_ = std::move(l); }

  /// Advances the service by `unscaledDt` real seconds, then delivers the events queued
  /// before this call, in order. Events posted by handlers wait for the next pump.
  void Pump(float unscaledDt);
  size_t QueuedCount() const;

 protected:
  /// Queues an event; thread-safe.
  void Post(AdEvent e);
  void Post(AdEventType type, AdKind kind, const std::string& unitId, std::string error = {});
  /// Queues the Reward event of a rewarded ad.
  void PostReward(const std::string& unitId, int amount, std::string label);
  /// Time passes for the service (timers of a stand-in); called by Pump before delivery.
  virtual void Tick(float /*unscaledDt*/) {}

 private:
  mutable std::mutex mutex_;
  std::deque<AdEvent> queue_;
  Listener listener_;
  std::function<void()> onInitialized_;
  bool initialized_ = false;
};

/// Headless: nothing ever loads (each load reports LoadFailed), every show reports DisplayFailed.
class NeverReadyAdService : public AdService {
 public:
  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialReady(const std::string&) const override { return false; }
  void ShowInterstitial(const std::string& unitId) override;
  void LoadRewarded(const std::string& unitId) override;
  bool IsRewardedReady(const std::string&) const override { return false; }
  void ShowRewarded(const std::string& unitId) override;
};

/// Pumps the current service once per frame, after Update (unscaled time, so it runs while
/// the game is paused by an interstitial).
class AdSystem : public EngineSystem {
 public:
  int order() const override { return 900; }
  void Frame(float dt, float unscaledDt) override;
};

namespace Ads {
/// The service in use (a NeverReadyAdService until set). Ensures the running engine pumps it.
AdService& Service();
void SetService(std::unique_ptr<AdService> service);
/// The configured key: $STICKDUEL_AD_KEY, else the "ads.key" preference, else a stand-in default.
std::string ConfiguredKey();
}  // namespace Ads

}  // namespace eng
