#pragma once
// The gauntlet: a one-hand fist with five powers drawn after each cooldown and shown by a
// fixed colour; its skin turns to face the aim.
#include "match/combat/PowerRoll.h"

namespace game {

struct GauntletContTuning {
  float faceDeadZone = 0.1f;  // stick x inside ±this keeps the skin's last facing
};
inline constexpr GauntletContTuning kGauntletCont{};

/// `Abilities[0]` is the GauntletPower: every release fires it with the drawn power as its number.
class GauntletCont : public PowerRollCont {
 public:
  /// The skin, mirrored when the stick points left.
  SpriteRenderer* spSkin = nullptr;

  GauntletCont() : PowerRollCont(kGauntletRoll) {}
  void FixedUpdate() override;
};

}  // namespace game
