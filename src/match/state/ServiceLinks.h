#pragma once
// Calls between the persistent state and match flow and the menus' services above them
// (the consent panel, the advertisements). Each side fills the hooks it serves in its own file.
#include "engine/core/Hook.h"

namespace game {

/// Served by the menus.
struct MenuLink {
  /// Shows the advertising consent panel; false when no menu is there to show it.
  static inline eng::Hook<bool()> showConsent{"MenuLink::showConsent"};
};

/// Served by the advertising controllers.
struct AdLink {
  /// Starts the advertising service once; false when no controller is in the scene.
  static inline eng::Hook<bool()> start{"AdLink::start"};
  /// Shows a rewarded video for `amount`; false when no controller is in the scene.
  static inline eng::Hook<bool(int amount)> showRewardVideo{"AdLink::showRewardVideo"};
  /// The end-of-round interstitial pacing; false when no pacing controller is in the scene.
  static inline eng::Hook<bool()> roundEnd{"AdLink::roundEnd"};
  /// Shows an interstitial; false when none is ready or no controller is in the scene.
  static inline eng::Hook<bool()> showInterstitial{"AdLink::showInterstitial"};
};

/// What a granted reward does in the match scene; served by the owners of those screens.
struct RewardLink {
  static inline eng::Hook<void()> towerRetry{"RewardLink::towerRetry"};          // a free retry
  static inline eng::Hook<void()> survivalReward{"RewardLink::survivalReward"};  // the survival reward
};

}  // namespace game
