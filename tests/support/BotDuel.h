#pragma once
// The headless match a weapon's match tests play: a hard bot holding the weapon against a hard
// bot holding the sword.
#include <cstdint>

#include "app/HeadlessMatch.h"

namespace game {
class PlayerDirection;
}  // namespace game

namespace testsupport {

game::HeadlessOptions BotDuel(int weapon, uint64_t seed, int maxSteps = game::HeadlessOptions{}.maxSteps);

/// While alive, records who is credited with each hit the referee counts (and still counts it).
class CreditWatch {
 public:
  CreditWatch();
  ~CreditWatch();
  CreditWatch(const CreditWatch&) = delete;
  CreditWatch& operator=(const CreditWatch&) = delete;

  void Clear();
  /// Whether every hit on someone other than `striker` (credited since the last Clear) was
  /// credited to `striker`.
  bool AllCreditedTo(const game::PlayerDirection* striker) const;
};

}  // namespace testsupport
