#pragma once
// Base of every weapon ability.
#include "match/common/GameCommon.h"

namespace game {

class PlayerDirection;

/// Name of the scene object whose audio source plays the one-shots of weapons and effects.
inline constexpr const char* kSharedSoundObject = "SharedSound";

class ABILITY_CLASS : public Component {
 public:
  /// Runs the ability for `timeAb` physics steps for holder `playdirPl` and team `TeamAb`;
  /// `numAbility` picks the effect template it builds.
  virtual void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) = 0;
};

}  // namespace game
