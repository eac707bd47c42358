#pragma once
// The referee's side of the match for the parts below it (health, bots, camera, weapons). The
// referee fills these hooks in its own file, so none of them depends on it.
#include <vector>

#include "engine/core/Hook.h"

namespace game {

class PlayerDirection;
class CharHP;

struct RefereeLink {
  /// Adds a living fighter to the referee's `targets`.
  static inline eng::Hook<void(PlayerDirection*)> addTarget{"RefereeLink::addTarget"};
  /// Removes a dead fighter from `targets` and runs `StickmanRemoved`; returns how many are left.
  static inline eng::Hook<int(PlayerDirection*)> removeTarget{"RefereeLink::removeTarget"};
  /// True once one team is left and the fighters were stopped.
  static inline eng::Hook<bool()> matchOver{"RefereeLink::matchOver"};
  /// The living fighters of the current match, or null when no referee runs. Do not keep it
  /// past the frame: the list is the referee's own.
  static inline eng::Hook<const std::vector<PlayerDirection*>*()> targets{"RefereeLink::targets"};
  /// The match's tally of who hurt whom (`striker` may be null).
  static inline eng::Hook<void(const PlayerDirection*, const CharHP*, float)> countDamage{
      "RefereeLink::countDamage"};
  /// The match's tally of fired abilities.
  static inline eng::Hook<void(const PlayerDirection*)> countAbility{"RefereeLink::countAbility"};
};

}  // namespace game
