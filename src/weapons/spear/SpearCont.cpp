/*
 * One counter, TimeAbilityActive, drives the spear's readiness: firing loads it with the cooldown,
 * 0 makes the quick thrust ready and -150 the charged one, each with its own indicator colour. The
 * choice waits in weakAttack until activePower passes it to SpearAttack, which moves the hinge's
 * anchor.
 */
#include "weapons/spear/SpearCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/RefereeLink.h"
#include "weapons/spear/SpearAttack.h"

namespace game {

SpearCont::SpearCont() { cooldownColor = kSpearCycle.cooling; }

void SpearCont::OnInitWeapon() {
  // The shaft hangs from the hand, not from the weapon's root.
  if (hj) hj->transform()->SetParent(transform()->parent());
  if (rbManche) rbManche->gameObject()->SetLayer(gameObject()->layer());
  if (sp && weapData) sp->color = weapData->colAt(SpearColor::kQuick);
  if (SpearAtt) SpearAtt->KeepRestAnchor();
  Invoke("size", kSpearCycle.sizeDelay, [this] { size(); });
}

void SpearCont::size() {
  if (rbManche) rbManche->transform()->SetLocalScale(transform()->localScale());
}

void SpearCont::OnCooldownStep() {
  // Past the charge the counter keeps running with nothing more to show.
  if (TimeAbilityActive <= -(kSpearCycle.chargeWait + 1)) return;
  // With a cooldown of 140, quick is ready at 0 and charged 150 counts later, 290 after firing.
  // Each test matches a single value, so the colour is set once per change.
  if (TimeAbilityActive == 0) {
    weakAttack = true;
    if (sp && weapData) sp->color = weapData->colAt(SpearColor::kQuick);
  } else if (TimeAbilityActive == -kSpearCycle.chargeWait) {
    weakAttack = false;
    if (sp && weapData) sp->color = weapData->colAt(SpearColor::kCharged);
  }
}

void SpearCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(numAbility) : 0;
  if (sp) sp->color = cooldownColor;
  // weakAttack is only read here; the counter reaching 0 turns it back to quick.
  if (SpearAtt)
    SpearAtt->activated(weapData ? weapData->ActiveDurationAt(numAbility) : 0, playDir,
                        weakAttack ? SpearThrust::kQuick : SpearThrust::kCharged, numTeam);
}

}  // namespace game
