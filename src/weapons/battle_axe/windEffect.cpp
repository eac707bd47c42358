/*
 * Counts fixed steps since enabling and turns the count into the effector's force.
 */
#include "weapons/battle_axe/windEffect.h"

#include "engine/physics/Effector2D.h"

namespace game {

void windEffect::OnEnable() {
  windPower = 0;
  if (ae) ae->forceMagnitude = 0;
}

void windEffect::FixedUpdate() {
  windPower += 1;
  // After 14 steps the force is -2.
  if (ae) ae->forceMagnitude = windPower / kWindEffect.growth;
}

}  // namespace game
