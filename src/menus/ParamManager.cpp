#include "menus/ParamManager.h"

#include <cmath>

#include "match/state/GameManager.h"

namespace game {

float ParamManager::DamageMultFromSlider(float v) { return std::round(5.f * v * 10.f) / 10.f; }

void ParamManager::Apply(GameManager& gm, float jumpTimeV, float jumpForceV, float damageV) {
  gm.jumpTime = JumpTimeFromSlider(jumpTimeV);
  gm.jumpForce = JumpForceFromSlider(jumpForceV);
  gm.damageMult = DamageMultFromSlider(damageV);
}

}  // namespace game
