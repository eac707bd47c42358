/*
 * Turns the object's layer into a team number and tints the sprite from the team colours.
 */
#include "weapons/shield/ColorShield.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void ColorShield::Tint() {
  if (!sp || !colTeam) return;
  const int team = Layers::TeamOfLayer(gameObject()->layer(), Layers::kWeapon);
  if (team >= 0) sp->color = colTeam->At(team, sp->color);
}

}  // namespace game
