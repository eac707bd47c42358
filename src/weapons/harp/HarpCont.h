#pragma once
// The harp: a one-hand weapon whose three powers are three separate abilities of its template;
// its own code draws one after each cooldown, shows it by colour, fires it and turns its
// indicator to the aim side.
#include "match/combat/PowerRoll.h"

namespace game {

struct HarpContTuning {
  float flipDeadZone = 0.1f;  // stick x inside ±this keeps the indicator's last mirroring
};
inline constexpr HarpContTuning kHarpCont{};

/// `Abilities[n]` fires power n, with `TypeWeapon` as its number.
class HarpCont : public PowerRollCont {
 public:
  HarpCont() : PowerRollCont(kHarpRoll) {}
  void FixedUpdate() override;
};

}  // namespace game
