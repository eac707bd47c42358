/*
 * Runs the common power roll step, then mirrors the skin by stick x, keeping its side within ±0.1.
 */
#include "weapons/gauntlet/GauntletCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void GauntletCont::FixedUpdate() {
  PowerRollCont::FixedUpdate();
  if (!playDir || !spSkin) return;
  const Facing f = FacingFor(direction.x, kGauntletCont.faceDeadZone, -kGauntletCont.faceDeadZone);
  if (f != Facing::Keep) spSkin->flipX = f == Facing::Left;
}

}  // namespace game
