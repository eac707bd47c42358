#pragma once
// The iron hand: a one-hand weapon with three powers on one ability, drawn after each cooldown;
// skin, hinge anchor and indicator turn to the side the stick points to.
#include "match/combat/PowerRoll.h"

namespace game {

struct IronHandContTuning {
  // The hand faces right only while the stick's x is above this, left below it (a stick at
  // rest included); exactly on it, it keeps its side.
  float faceBound = 0.05f;
};
inline constexpr IronHandContTuning kIronHandCont{};

/// `Abilities[0]` is the IronHandAbilities: every power is fired through it with its number.
class IronHandCont : public PowerRollCont {
 public:
  SpriteRenderer* spSkin = nullptr;  // mirrored when facing left
  float posYHj = 0;     // the hinge anchor's y at set-up (facing right)
  float posIndicY = 0;  // the indicator's local y at set-up (facing right)

  IronHandCont() : PowerRollCont(kIronHandRoll) {}
  void FixedUpdate() override;

 protected:
  void OnInitWeapon() override;

 private:
  void Face(float x);
};

}  // namespace game
