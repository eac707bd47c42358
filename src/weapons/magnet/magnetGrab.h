#pragma once
// The grab: a field opens at the magnet and glides toward a point in front of it, while the
// arm is held along the aim as long as the stick rests.
#include "weapons/magnet/MagnetAbility.h"

namespace game {

struct MagnetGrabTuning {
  float aimTurn = 90.f;  // deg added to the aim for hand, arm and magnet
};
inline constexpr MagnetGrabTuning kMagnetGrab{};

class magnetGrab : public MagnetAbility {
 public:
  const AudioClip* champ = nullptr;
  Ref<GameObject> Grab;
  Ref<GameObject> PlayerParent;
  Ref<Rigidbody2D> bras;
  Ref<Rigidbody2D> main;
  bool grab = false;
  /// Where the grab field glides to.
  Transform* PosGrab = nullptr;
  /// Each step the field covers 1/ratio of what is left.
  float ratio = 1;
  // Set for the template, read by nothing.
  int TimeAttack = 20;
  int TimeDash = 5;
  int TimeEndDash = 40;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
};

}  // namespace game
