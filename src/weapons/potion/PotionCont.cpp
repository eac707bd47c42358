#include "weapons/potion/PotionCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void PotionCont::OnInitWeapon() {
  PowerRollCont::OnInitWeapon();
  if (spIndic) posSpIndic = spIndic->transform()->localPosition().y;
}

void PotionCont::ShowPower(Color c) {
  if (spIndic) spIndic->color = c;
}

void PotionCont::OnCooldownStep() {
  // `direction` still holds the previous step's stick: the pictures lag it by one step.
  Mirror(direction.x);
  PowerRollCont::OnCooldownStep();
}

void PotionCont::Mirror(float x) {
  const bool right = x > kPotionCont.mirrorAbove;
  if (spSkin) spSkin->flipY = !right;
  if (!spIndic) return;
  spIndic->flipY = !right;
  Transform* t = spIndic->transform();
  const Vec3 l = t->localPosition();
  t->SetLocalPosition(Vec3{l.x, right ? posSpIndic : -posSpIndic, 0});
}

}  // namespace game
