/*
 * Keeps a four-turn count in AbilityActive: a release fires the current turn and advances the
 * count, and once the cooldown reads 0 the display follows the new count.
 */
#include "weapons/shuriken/ShurikenCont.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponKit.h"

namespace game {

void ShurikenCont::ShowIndicator(int n) { WeaponKit::ShowOnly(indic, n); }

void ShurikenCont::ShowBase(bool shown) {
  if (spBase) spBase->SetEnabled(shown);
}

void ShurikenCont::OnSceneStart() { ShowIndicator(NumAbility); }

void ShurikenCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  const bool dashNext = AbilityActive == kShurikenCycle.dashTurn;
  ShowIndicator(dashNext ? 1 : 0);
  ShowBase(!dashNext);
}

void ShurikenCont::StickPush() {
  if (rbShuriken) rbShuriken->AddForce(direction * (maniment * Time::fixedDeltaTime()));
}

void ShurikenCont::activePower(int /*numAbility*/, int NumTeam) {
  // The release hides both until the cooldown ends.
  ShowIndicator(-1);
  // Turns 0, 1 and 2 throw; 3 dashes and wraps to 0.
  const int fired = AbilityActive;
  StandardWeaponCont::activePower(fired, NumTeam);
  AbilityActive = fired == kShurikenCycle.dashTurn ? 0 : fired + 1;
  // After the third throw the star vanishes at once, without waiting for the cooldown.
  if (AbilityActive == kShurikenCycle.dashTurn) ShowBase(false);
}

}  // namespace game
