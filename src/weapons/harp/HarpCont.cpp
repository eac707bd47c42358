/*
 * Runs the base class's step first, then flips the indicator sprite vertically while the facing is
 * left.
 */
#include "weapons/harp/HarpCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void HarpCont::FixedUpdate() {
  PowerRollCont::FixedUpdate();
  if (!playDir || !sp) return;
  const Facing f = FacingFor(direction.x, kHarpCont.flipDeadZone, -kHarpCont.flipDeadZone);
  if (f != Facing::Keep) sp->flipY = f == Facing::Left;
}

}  // namespace game
