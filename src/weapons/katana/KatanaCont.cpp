/*
 * Binds a two-handed blade to its holder, mirrors its sprite to the stick's side and lights the
 * fire when the power starts. The base class keeps the cooldown and the power itself.
 */
#include "weapons/katana/KatanaCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

KatanaCont::KatanaCont() {
  limbClaim = LimbClaim::BothHands;
  cooldownColor = kKatanaCont.cooldown;
}

// playDir must be set before this runs, as the hinges and the fire are bound through it.
void KatanaCont::OnInitWeapon() {
  // Both hands hold the grip, whichever limb the set-up named.
  for (size_t i = 0; i < handHinges.size(); ++i)
    if (HingeJoint2D* h = handHinges[i]; h && i < playDir->mainsR.size()) h->SetConnectedBody(playDir->mainsR[i]);
  if (fire) fire->Init(Rb, playDir, numTeam);
}

void KatanaCont::OnCooldownStep() {
  if (sp && playDir) {
    // Between -0.1 and 0.1 the sprite keeps its last side, so a resting stick does not flip it.
    float x = playDir->direction.x;
    if (x > kKatanaCont.faceThreshold) sp->flipX = false;
    if (x < -kKatanaCont.faceThreshold) sp->flipX = true;
  }
  StandardWeaponCont::OnCooldownStep();
}

void KatanaCont::activePower(int numAbility, int NumTeam) {
  StandardWeaponCont::activePower(numAbility, NumTeam);
  if (fire) fire->gameObject()->SetActive(true);
}

}  // namespace game
