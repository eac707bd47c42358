/*
 * Charges the bow step by step and starts its one shot ability, either from a held stick with
 * enough charge or through the power. While that ability runs, it takes over adding charge and
 * drawing the string, and this controller leaves both alone. The balance, legs and feet that a
 * shot switches off are noted in one list, and the ability has them given back through setAttack
 * when its time is up.
 */
#include "weapons/bow/BowCont.h"

#include "match/combat/WeaponKit.h"
#include "match/health/HeldOff.h"

#include <algorithm>

#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/Equilibre.h"
#include "match/fighter/Jambe.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/health/TournateState.h"
#include "match/health/congelation.h"

namespace game {

BowCont::BowCont() {
  limbClaim = LimbClaim::BothHands;
  cooldownColor = kBowCycle.cooldownIndicator;
}

void BowCont::OnInitWeapon() {
  WeaponKit::SetUpDrawnBow(*this, kBowCycle.holdLimit);
}

void BowCont::OnCooldownStep() {
  if (TimeAbilityActive == 0 && spIndic && weapData) spIndic->color = weapData->colAt(AbilityActive);
}

void BowCont::FixedUpdate() {
  // The bow charges whether or not the stick is held.
  if (!(FastShots && FastShots->enabled())) ++CoolDownShoot;
  // Counters, the ready colour, the stick push, arming and the release.
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  if (FastShots && ChargeRatio() >= kBowCycle.shotCharge && playDir->direction != Vec2{} && StartGame <= 0) {
    FastShots->activated(weapData ? weapData->ActiveDurationAt(0) : 0, playDir, TypeWeapon, numTeam);
    ++NumShoot;
  }
  if (const CharHP* hp = playDir->CharData; hp && hp->Hp < 0 && ArcFil) ArcFil->gameObject()->SetActive(false);
}

void BowCont::DrawString(bool drawn) {
  if (!ArcFil) return;
  const float z = kBowCycle.stringDepth;
  const Rigidbody2D* hand = Bras.get();
  ArcFil->SetPositionCount(3);
  ArcFil->SetPosition(0, WeaponKit::AtDepth(AttachFil1, z));
  // With no hand to draw to, the middle point falls on the first end, so the three points still
  // make a straight string.
  const Transform* middle = drawn && hand ? hand->transform() : AttachFil1;
  ArcFil->SetPosition(1, WeaponKit::AtDepth(middle, z));
  ArcFil->SetPosition(2, WeaponKit::AtDepth(AttachFil2, z));
}

void BowCont::LateUpdate() {
  if (FastShots && FastShots->enabled()) return;  // the shot draws the string meanwhile
  DrawString(false);
}

void BowCont::Take(Component* c) {
  // A part that is already off is not noted, because setAttack(true) must not turn on what
  // something else had switched off.
  if (!c || !c->enabled()) return;
  c->SetEnabled(false);
  if (std::find(taken_.begin(), taken_.end(), c) == taken_.end()) taken_.emplace_back(c);
}

void BowCont::BalanceOff() {
  if (!playDir) return;
  // Only the first two torso parts are taken here, while setAttack(false) goes through all of
  // them.
  for (size_t i = 0; i < 2 && i < playDir->corps.size(); ++i) Take(playDir->corps[i]);
}

void BowCont::setAttack(bool state) {
  if (!playDir) return;
  PlayerDirection& pd = *playDir;
  if (!state) {
    for (Pied* p : pd.pieds) Take(p);
    for (size_t i = 0; i < pd.corps.size(); ++i) {
      Take(pd.corps[i]);
      if (i < pd.jambes.size()) Take(pd.jambes[i]);
    }
    return;
  }
  for (Ref<Component>& r : taken_)
    if (Component* c = r.get(); c && !c->enabled() && !HeldOffByFighterState(*playDir, c)) c->SetEnabled(true);
  // Parts still held off are forgotten as well, so a later call does not switch them on.
  taken_.clear();
}


void BowCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(numAbility) : 0;
  if (spIndic) spIndic->color = kBowCycle.cooldownIndicator;
  if (FastShots)
    FastShots->activated(weapData ? weapData->ActiveDurationAt(numAbility) : 0, playDir, TypeWeapon, numTeam);
  if (!playDir) return;
  playDir->ColTime = 0;
  for (Rigidbody2D* b : {playDir->RelativeCorpsPoint, playDir->tete, playDir->corpsR})
    if (b) b->SetVelocity({});
  BalanceOff();
  multishot = true;
  // ChargeRatio divides by this, so a count of 16 reads as about 53 and passes the 50 an arrow
  // needs, where a normal draw takes 50 steps. BowShot::OnTimeUp puts it back to 1.
  reduce = kBowCycle.releaseReduce;
  knockback = kBowCycle.releaseKnockback;
  setAttack(false);
}

}  // namespace game
