/*
 * Draws a power when the cooldown counter reaches 0 and shows that power's indicator until it is
 * fired. The stick is ignored while the counter is above 0.
 */
#include "weapons/lasersword/LaserswordCont.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/combat/WeaponKit.h"

namespace game {

LaserswordCont::LaserswordCont() {
  powerCount = 3;
  cooldownColor = Color::white();
}

void LaserswordCont::OnInitWeapon() {
  if (!colWeap.empty())
    WeaponKit::SetKnockBack(colWeap[0], kLaserswordCycle.knockForce, kLaserswordCycle.knockRadius);
}

void LaserswordCont::OnSceneStart() { WeaponKit::ShowOnly(Indic, AbilityActive); }

void LaserswordCont::OnCooldownStep() {
  // Measured before the early return, so it stays current during the cooldown. Offsets of 3 and 4
  // units give 25, not 5.
  if (rbAttached && Rb) Distance = (rbAttached->position() - Rb->position()).sqrMagnitude();
  if (TimeAbilityActive != 0) return;
  AbilityActive = DrawPower();
  WeaponKit::ShowOnly(Indic, AbilityActive);
}

void LaserswordCont::StickPush() {
  if (TimeAbilityActive <= 0) StandardWeaponCont::StickPush();
}

void LaserswordCont::activePower(int numAbility, int NumTeam) {
  StandardWeaponCont::activePower(numAbility, NumTeam);
  WeaponKit::ShowOnly(Indic, -1);
}

}  // namespace game
