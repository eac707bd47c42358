/*
 * Adds a second indicator to the standard weapon cycle and moves the stick push to the end of the
 * step. The StickPush override is empty, so the push comes only from the FixedUpdate here.
 */
#include "weapons/lollipop/LollipopCont.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

LollipopCont::LollipopCont() { cooldownColor = kLollipopCycle.coolingFirst; }

void LollipopCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                              int equipedPart) {
  equipPartWeap = equipedPart;
  StandardWeaponCont::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
}

void LollipopCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  if (sp) sp->color = ReadyColor();
  if (sp2) sp2->color = Color::white();
}

void LollipopCont::activePower(int numAbility, int NumTeam) {
  StandardWeaponCont::activePower(numAbility, NumTeam);
  if (sp2) sp2->color = kLollipopCycle.coolingSecond;
}

void LollipopCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  // After the firing, so a dash starts from this step's push.
  if (playDir) StandardWeaponCont::StickPush();
}

}  // namespace game
