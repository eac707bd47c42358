/*
 * Runs the gun's two kinds of fire: automatic shots while the stick is pushed, and the fan as its
 * power. Each fixed step advances the shot counter, mirrors the gun to the stick, runs the shared
 * weapon step and then tries an automatic shot. The fan's cooldown and the automatic fire keep
 * separate counters, so neither delays the other.
 */
#include "weapons/gun/gunCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponKit.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

namespace {
Transform* Of(SpriteRenderer* s) { return s ? s->transform() : nullptr; }
}  // namespace

// Records the unmirrored x positions that Mirror later works from, so they must be read before the
// first mirroring.
void gunCont::OnInitWeapon() {
  if (hj) posXHj = hj->anchor().x;
  // Held by the front of the body: the anchor, not the centre, starts on the hand.
  WeaponKit::PlaceAnchorOnLimb(transform(), hj, rbAttached);
  if (sp) posSp = sp->transform()->localPosition().x;
  if (sp2) posSp2 = sp2->transform()->localPosition().x;
  if (spIndic) posspIndic = spIndic->transform()->localPosition().x;
  if (spIndic && colTeamIndic) spIndic->color = colTeamIndic->At(numTeam, spIndic->color);
  if (sp && colTeam) sp->color = colTeam->At(numTeam, sp->color);
  if (eff) eff->Init(Rb, playDir, numTeam);
}

void gunCont::OnCooldownStep() {
  if (TimeAbilityActive == 0 && spIndic && colTeamIndic) spIndic->color = colTeamIndic->At(numTeam, spIndic->color);
}

void gunCont::Mirror(float x) {
  if (!WeaponKit::MirrorToStick(x, hj, posXHj, {{Of(sp), posSp}, {Of(sp2), posSp2}, {Of(spIndic), posspIndic}}))
    return;
  if (sp) sp->flipY = x < 0;
  if (sp2) sp2->flipY = x < 0;
  if (spIndic) spIndic->flipX = x < 0;
}

void gunCont::FixedUpdate() {
  ++TimeShoot;
  if (playDir) Mirror(playDir->direction.x);
  // Counters, indicator, stick push, arming and the release.
  StandardWeaponCont::FixedUpdate();
  AutoFire();
}

// TimeShoot also rises while the stick is idle, so a push after a long rest fires at once. With
// TimeRepeatShoot at 12, shots come 12 steps apart.
void gunCont::AutoFire() {
  // Runs whatever the fan's cooldown says.
  if (!playDir || TimeShoot < TimeRepeatShoot || playDir->direction == Vec2{} || StartGame > 0) return;
  if (NumShoot < kGunCycle.magazine) {
    if (ConstantShot) ConstantShot->activated(kGunCycle.autoShotDuration, playDir, TypeWeapon, numTeam);
    TimeShoot = 0;
    ++NumShoot;
    return;
  }
  // Reached when a shot is due but the magazine is spent. Starting the counter below zero makes
  // the next shot wait reloadPause plus TimeRepeatShoot steps.
  if (GameObject* r = Reload.get()) r->SetActive(true);
  TimeShoot = -kGunCycle.reloadPause;
  NumShoot = 0;
}

// The indicator keeps the cooldown colour until OnCooldownStep finds the counter at 0. Without
// weapData, both cooldown and fan duration are 0.
void gunCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(numAbility) : 0;
  if (spIndic) spIndic->color = kGunCycle.cooldownIndicator;
  if (TripleShot)
    TripleShot->activated(weapData ? weapData->ActiveDurationAt(numAbility) : 0, playDir, TypeWeapon, numTeam);
}

}  // namespace game
