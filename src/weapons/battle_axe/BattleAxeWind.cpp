/*
 * Activation places and shows Flow once; the fixed steps after it only count time down and never
 * move the object.
 */
#include "weapons/battle_axe/BattleAxeWind.h"

#include <cmath>

namespace game {

void BattleAxeWind::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  BeginActivation(timeAb, playdirPl, numAbility, TeamAb);
  Play();
  if (GameObject* f = Flow.get()) {
    f->transform()->SetPosition(transform()->position());
    // An aim of (0, 1) gives 90 degrees before rotCor is added.
    f->transform()->SetEulerZ(std::atan2(PowerHit.y, PowerHit.x) * Mathf::Rad2Deg + rotCor);
    f->SetActive(true);
  }
}

void BattleAxeWind::FixedUpdate() {
  --time;
  if (time <= 0) SetEnabled(false);
}

}  // namespace game
