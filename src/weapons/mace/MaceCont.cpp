/*
 * Sets the mace's cooldown colour at construction, then its rim's team colour and a white
 * indicator.
 */
#include "weapons/mace/MaceCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

MaceCont::MaceCont() { cooldownColor = kMaceCycle.cooling; }

void MaceCont::OnInitWeapon() {
  if (spTeam && colTeam) spTeam->color = colTeam->At(numTeam, spTeam->color);
  if (sp) sp->color = Color::white();
}

}  // namespace game
