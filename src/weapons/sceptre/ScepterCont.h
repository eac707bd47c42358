#pragma once
// The sceptre: a rod held by a separate handle, with three powers drawn after each cooldown and
// shown by the colour of the orb's sparks. The handle hangs from the hand, on the sceptre's
// layer, and takes the sceptre's size once the set-up is over.
#include "match/combat/PowerRoll.h"

namespace eng {
class ParticleSystem;
}

namespace game {

struct ScepterContTuning {
  float sizeDelay = 0.1f;  // s after set-up before the handle takes the weapon's scale
};
inline constexpr ScepterContTuning kScepterCont{};

/// `Abilities` holds the three powers; `Rb` is the rod the stick pushes with `maniement`.
class ScepterCont : public PowerRollCont {
 public:
  /// The power indicator: its start colour shows the drawn power (the sprite `sp` is unused).
  ParticleSystem* spParticles = nullptr;
  Rigidbody2D* rbManche = nullptr;  // the handle, carrying the hinge to the hand

  ScepterCont() : PowerRollCont(kSceptreRoll) {}
  /// The handle takes the weapon's local scale (it no longer sits under the weapon).
  void size();

 protected:
  void OnInitWeapon() override;
  void ShowPower(Color c) override;
};

}  // namespace game
