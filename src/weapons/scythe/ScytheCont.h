#pragma once
// The scythe: a one-hand blade that the stick does not push (it swings with the arm alone),
// mirrored to the side of the aim; one power, chosen in the template.
#include "match/combat/StandardWeaponCont.h"

namespace game {

class ScytheCont : public StandardWeaponCont {
 public:
  SpriteRenderer* spManche = nullptr;  // the handle; `sp` is the blade
  float posXHj = 0;      // hinge anchor x at set-up
  float posSp = 0;       // blade's local x at set-up
  float posspIndic = 0;  // handle's local x at set-up

  ScytheCont();
  void FixedUpdate() override;
  /// Puts blade, handle and hinge on the side of `aimX`; exactly 0 keeps the last side.
  void Mirror(float aimX);

 protected:
  void OnInitWeapon() override;
};

/// A marker of the scythe with no fields and no behaviour.
class ScytheReturn : public Component {};

}  // namespace game
