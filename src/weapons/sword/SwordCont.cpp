/*
 * Colours the sword's sprites by team and turns the remaining cooldown into the length and
 * position of its bar, which takes the team colour again when the count reaches 0.
 */
#include "weapons/sword/SwordCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

SwordCont::SwordCont() { cooldownColor = kSwordBar.cooldown; }

void SwordCont::SetBar(SpriteRenderer* bar, float r) {
  if (!bar) return;
  Transform* t = bar->transform();
  Vec3 s = t->localScale();
  t->SetLocalScale(Vec3{s.x, r * kSwordBar.fullScaleY, s.z});
  t->SetLocalPosition(Vec3{0, r * kSwordBar.posSlope + kSwordBar.posRest, kSwordBar.posZ});
}

void SwordCont::OnInitWeapon() {
  if (sp && colTeamIndic) sp->color = colTeamIndic->At(numTeam, sp->color);
  if (spTeam && colTeam) spTeam->color = colTeam->At(numTeam, spTeam->color);
}

void SwordCont::OnCooldownStep() {
  // With a maximum of 150 steps and 30 left, r is 0.8; a negative count leaves the bar as it was.
  if (TimeAbilityActive < 0) return;
  // A zero cooldown counts as already full.
  float r = TimeAbilityActiveMax > 0
                ? static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) / TimeAbilityActiveMax
                : 1.f;
  SetBar(sp, r);
  if (TimeAbilityActive == 0 && sp && colTeamIndic) sp->color = colTeamIndic->At(numTeam, sp->color);
}

}  // namespace game
