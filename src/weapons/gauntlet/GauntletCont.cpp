#include "weapons/gauntlet/GauntletCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void GauntletCont::FixedUpdate() {
  PowerRollCont::FixedUpdate();
  if (!playDir || !spSkin) return;
  if (direction.x > kGauntletCont.faceDeadZone) spSkin->flipX = false;
  else if (direction.x < -kGauntletCont.faceDeadZone) spSkin->flipX = true;
}

}  // namespace game
