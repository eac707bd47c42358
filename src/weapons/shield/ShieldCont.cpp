#include "weapons/shield/ShieldCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "weapons/shield/ColorShield.h"

namespace game {

void ShieldCont::OnInitWeapon() {
  // A hinge kept on its own object hangs from the holder, beside the shield.
  if (hj && hj->gameObject() != gameObject()) hj->transform()->SetParent(transform()->parent());
  // The tint was taken when the template came alive, before the team's layer was set.
  for (ColorShield* c : gameObject()->GetComponentsInChildren<ColorShield>(true)) c->Tint();
  PowerRollCont::OnInitWeapon();
}

}  // namespace game
