/*
 * Counts the crossbow's charge, starts its shots and shows the charge on the string and marker.
 * CoolDownShoot is shared: FixedUpdate raises it until the repeating shot is enabled, then
 * CrossBowShot raises it, and each bolt zeroes it. activePower starts a release power and sets
 * multishot, reduce and knockback, which the shot reads and resets when its time is up. Balance
 * taken by BalanceOff is handed back through BalanceBack at that same moment.
 */
#include "weapons/crossbow/CrossBowCont.h"

#include <algorithm>

#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/PlayerDirection.h"
#include "match/combat/WeaponKit.h"
#include "match/health/CharHP.h"
#include "match/health/HeldOff.h"
#include "match/health/TournateState.h"
#include "match/health/congelation.h"

namespace game {

CrossBowCont::CrossBowCont() {
  limbClaim = LimbClaim::BothHands;
  cooldownColor = kCrossBowCycle.cooldownIndicator;
}

void CrossBowCont::OnInitWeapon() {
  WeaponKit::SetUpDrawnBow(*this, kCrossBowCycle.holdLimit);
  StringLook(SHOT_TIME != 0 ? static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME) : 0.f);
  // The first power is drawn here, so one is ready before any cooldown has ended.
  AbilityActive = Random::Global().Range(0, 2);
  if (spIndic && weapData) spIndic->color = weapData->colAt(AbilityActive);
}

void CrossBowCont::StringLook(float k) {
  if (ArcFil) ArcFil->startColor = ArcFil->endColor = Color{0, k, k, 1};
  if (viseur) viseur->color = Color{0, 1, 1, k * 0.5f};
}

void CrossBowCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  AbilityActive = Random::Global().Range(0, 2);
  Log::Debug(gameObject()->name, ": power ", AbilityActive, " drawn");
  if (spIndic && weapData) spIndic->color = weapData->colAt(AbilityActive);
}

ABILITY_CLASS* CrossBowCont::AbilityFor(int n) const {
  return n >= 0 && n < static_cast<int>(abilities.size()) ? abilities[static_cast<size_t>(n)] : nullptr;
}

void CrossBowCont::Marker() {
  const Vec2 d = playDir->direction;
  if (d != Vec2{}) {
    // Turned by angleRot because the bolts fly against the stick: with 180, a stick held right
    // gives 0 - 180 = -180 and the marker sits on the left.
    if (viseurPoint) viseurPoint->SetEulerZ(Mathf::Atan2Deg(d.y, d.x) - static_cast<float>(angleRot));
    StringLook(SHOT_TIME != 0 ? static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME) : 0.f);
  } else if (viseur) {
    viseur->color.a = 0;
  }
}

void CrossBowCont::FixedUpdate() {
  if (viseurPoint) viseurPoint->SetPosition(transform()->position());
  const bool repeating = RepeatShots && RepeatShots->enabled();
  // Not counted while the repeating shot is enabled: its OnActiveStep counts then, and the charge
  // would grow twice a step.
  if (playDir && !repeating && playDir->direction != Vec2{}) ++CoolDownShoot;
  // Counters, the power drawn at the cooldown's end, the stick push, arming and the release.
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  Marker();
  // Passes again on later steps while the charge stays high, so activated is called repeatedly:
  // with SHOT_TIME 35 and reduce 1, from 35 until a bolt zeroes the charge at 50.
  if (RepeatShots && static_cast<float>(CoolDownShoot) / reduce >= static_cast<float>(SHOT_TIME) &&
      playDir->direction != Vec2{} && StartGame <= 0) {
    RepeatShots->activated(weapData ? weapData->ActiveDurationAt(0) : 0, playDir, TypeWeapon, numTeam);
    ++NumShoot;
  }
  if (const CharHP* hp = playDir->CharData; hp && hp->Hp < 0 && ArcFil) ArcFil->gameObject()->SetActive(false);
}

void CrossBowCont::DrawString() {
  if (!ArcFil) return;
  const float z = kCrossBowCycle.stringDepth;
  const float k = SHOT_TIME != 0 ? static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME) : 0.f;
  const Vec3 rest = WeaponKit::AtDepth(AttachFil[2], z), drawn = WeaponKit::AtDepth(AttachFil[3], z);
  ArcFil->SetPositionCount(3);
  ArcFil->SetPosition(0, WeaponKit::AtDepth(AttachFil[0], z));
  // k is not clamped: charge 21 of 35 puts the middle 0.6 of the way to the drawn anchor, 42 puts
  // it at 1.2, past it.
  ArcFil->SetPosition(1, rest + (drawn - rest) * k);
  ArcFil->SetPosition(2, WeaponKit::AtDepth(AttachFil[1], z));
}

void CrossBowCont::LateUpdate() {
  if (RepeatShots && RepeatShots->enabled()) return;  // the shot draws the string meanwhile
  DrawString();
  if (viseurPoint) viseurPoint->SetPosition(transform()->position());
}

void CrossBowCont::BalanceOff() {
  if (!playDir) return;
  for (size_t i = 0; i < 2 && i < playDir->corps.size(); ++i) {
    Equilibre* e = playDir->corps[i];
    // One that is already off is not noted, so BalanceBack cannot switch on what something else
    // switched off.
    if (!e || !e->enabled()) continue;
    e->SetEnabled(false);
    // A running shot calls this on each active step, so the search keeps the list free of
    // duplicates.
    if (std::find(balanceTaken_.begin(), balanceTaken_.end(), e) == balanceTaken_.end()) balanceTaken_.push_back(e);
  }
}

void CrossBowCont::BalanceBack() {
  for (const Ref<Equilibre>& r : balanceTaken_) {
    Equilibre* e = r.get();
    if (!e || e->enabled()) continue;
    if (playDir && HeldOffByFighterState(*playDir, e)) continue;
    e->SetEnabled(true);
  }
  balanceTaken_.clear();
}

void CrossBowCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(numAbility) : 0;
  if (spIndic) spIndic->color = kCrossBowCycle.cooldownIndicator;
  Log::Debug(gameObject()->name, ": power ", numAbility, " released");
  if (ABILITY_CLASS* ab = AbilityFor(numAbility))
    ab->activated(weapData ? weapData->ActiveDurationAt(numAbility) : 0, playDir, TypeWeapon, numTeam);
  if (!playDir) return;
  playDir->ColTime = 0;
  for (Rigidbody2D* b : {playDir->RelativeCorpsPoint, playDir->tete, playDir->corpsR})
    if (b) b->SetVelocity({});
  BalanceOff();
  multishot = true;
  // Charge 11 now reads 11 / 0.3 = 36.7 and passes a SHOT_TIME of 35, which needs charge 35 at
  // divisor 1.
  reduce = kCrossBowCycle.releaseReduce;
  knockback = kCrossBowCycle.releaseKnockback;
}

}  // namespace game
