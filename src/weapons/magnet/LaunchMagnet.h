#pragma once
// The throw: the magnet leaves the hand along the aim, stops where it first strikes and opens
// its field there, and is back in the hand once its time is over and the field has closed.
#include "weapons/magnet/MagnetAbility.h"

namespace game {

class teleportable;

struct LaunchMagnetTuning {
  float stopDrag = 50.f;  // 1/s, the struck magnet stops almost at once
};
inline constexpr LaunchMagnetTuning kLaunchMagnet{};

class LaunchMagnet : public MagnetAbility {
 public:
  teleportable* telep = nullptr;
  const AudioClip* launch = nullptr;
  Ref<GameObject> Flow;
  float LaunchSpeed = 0;  // impulse per unit of aim
  bool Contact = false;
  float dist = 0;
  /// The magnet's linear drag in hand, given back at the catch.
  float heldDrag = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  /// Brings the thrown magnet back to the hand.
  void regrab();
  /// The magnet is away from the hand.
  bool Thrown() const;
};

}  // namespace game
