#pragma once
// The paintbrush: a brush pushed by the stick on a handle hinged to the hand, with one power,
// an ink shot along the aim. Paint drops and an indicator in the power's colour show that it is
// loaded; both change at the firing and come back when the cooldown ends.
#include "match/combat/PowerRoll.h"

namespace eng {
class ParticleSystem;
}

namespace game {

struct PaintbrushContTuning {
  float sizeDelay = 0.1f;  // s after set-up before the handle takes the weapon's scale
};
inline constexpr PaintbrushContTuning kPaintbrushCont{};

/// `DashAttack` is the ink shot (`InkAttack`); `Rb` the brush body; `colWeap` the brush's and
/// the handle's hit detectors.
class PaintbrushCont : public PowerRollCont {
 public:
  /// The paint drops (`sp`), shown while loaded in the power's colour; the sprite `sp` is unused.
  ParticleSystem* spParticles = nullptr;
  SpriteRenderer* spIndic = nullptr;
  Rigidbody2D* rbManche = nullptr;  // the handle, hinged to the hand and welded to the brush

  PaintbrushCont() : PowerRollCont(kPaintbrushRoll) {}
  void activePower(int numAbility, int NumTeam) override;
  /// The handle takes the weapon's local scale (it no longer sits under the weapon).
  void size();
  /// The paint drops are showing.
  bool Loaded() const;

 protected:
  void OnInitWeapon() override;
  void ShowPower(Color c) override;
  void OnPowerDrawn() override;

 private:
  void ShowDrops(bool on);
};

}  // namespace game
