#pragma once
// A pooled shot that fires its slots in turn, 0, 1, 2, 0, ..., pulling a projectile still in
// flight back to the muzzle; the shot flies along the aim.
#include "match/combat/PooledShotAbility.h"

namespace game {

class InstantReUsed : public PooledShotAbility {
 public:
  /// Placement: 0 two units along scene -x; 1 along the muzzle's -x, turned round; 2 along
  /// this object's -x, unturned; any other value at the muzzle.
  int num = 0;
  int numObj = 0;  // the next slot to fire
  float vol = 1.f;

  /// Distance the placement modes move a shot off the muzzle, units.
  static constexpr float kPlacementOffset = 2.f;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
