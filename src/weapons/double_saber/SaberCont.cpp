/*
 * Runs the weapon's power cycle and turns the stick into forces on the blades. Set-up ties the
 * blades to the hands and records the holder's bodies; from the start on, powerAct arms a random
 * power, and activePower spends it on a release and queues the next draw. Ability links the two:
 * powerAct sets it, activePower clears it.
 */
#include "weapons/double_saber/SaberCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponKit.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

SaberCont::SaberCont() {
  limbClaim = LimbClaim::BothHands;
  maniement = 0;  // the stick pushes the blades themselves (StickPush)
}

void SaberCont::OnInitWeapon() {
  PlayerDirection& pd = *playDir;
  const auto hands = WeaponKit::HoldOnePerHand(transform(), pd, rbgloves, hjBlades);
  for (size_t i = 0; i < 2; ++i) hands_[i] = hands[i];
  for (SpriteRenderer* s : spBlades)
    if (s) s->SetEnabled(true);
  // Emptied first, so a repeated set-up does not list a body twice, which would make the spin
  // throw it twice.
  rigid.clear();
  for (Rigidbody2D* rb : pd.gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) rigid.emplace_back(rb);
  if (colTeam)
    for (SpriteRenderer* s : spTeam)
      if (s) s->color = colTeam->At(numTeam, s->color);
  Invoke("size", kSaberCycle.sizeDelay, [this] { size(); });
}

void SaberCont::OnSceneStart() {
  numPower = Random::Global().Range(0, 2);
  Invoke("powerAct", kSaberCycle.firstPower, [this] { powerAct(); });
  WeaponKit::ShowOnly(Indic, -1);
}

void SaberCont::OnDestroy() {
  // Blade 1 left the weapon at set-up: it goes with it.
  if (Rigidbody2D* b = rbgloves[1]; b && b->transform()->parent() != transform()) Destroy(b->gameObject());
}

void SaberCont::size() {
  if (rbgloves[0] && rbgloves[1]) rbgloves[1]->transform()->SetLocalScale(rbgloves[0]->transform()->localScale());
}

void SaberCont::powerAct() {
  Ability = true;
  numPower = Random::Global().Range(0, 2);
  const Color c = numPower == 0 ? kSaberCycle.ready0 : kSaberCycle.ready1;
  for (SpriteRenderer* s : spBlades)
    if (s) s->color = c;
  WeaponKit::ShowOnly(Indic, numPower);
}

void SaberCont::StickPush() {
  // A force per unit of stick, not per step: the blades are light and the hands carry them.
  if (direction.x == 0 && direction.y == 0) return;
  // At speedMain 40 and a full stick of 1, joined blades get 20 N against the stick on blade 0 and
  // 40 N with it on blade 1; apart, blade 1 alone gets about 23.5 N.
  if (stance) {
    if (rbgloves[0]) rbgloves[0]->AddForce(-direction * (speedMain * kSaberCycle.joinedBack));
    if (rbgloves[1]) rbgloves[1]->AddForce(direction * speedMain);
  } else if (rbgloves[1]) {
    rbgloves[1]->AddForce(direction * (speedMain / kSaberCycle.dualDivisor));
  }
}

void SaberCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(0) : 0;
  for (SpriteRenderer* s : spBlades)
    if (s) s->color = Color::white();
  if (StanceSwitch) StanceSwitch->activated(weapData ? weapData->ActiveDurationAt(0) : 0, playDir, TypeWeapon, numTeam);
  // The next draw is queued only when a ready power is spent, so releases in between do not add
  // timers.
  if (Ability) {
    const int n = numPower;
    // Entry 0 belongs to the stance switch, so power 1 reads entry 2.
    if (ABILITY_CLASS* ab = AbilityFor(n); ab && n >= 0 && n < static_cast<int>(Abilities.size()))
      ab->activated(weapData ? weapData->ActiveDurationAt(1 + n) : 0, playDir, n, numTeam);
    Ability = false;
    Invoke("powerAct", kSaberCycle.nextPower, [this] { powerAct(); });
  }
  WeaponKit::ShowOnly(Indic, -1);
}

}  // namespace game
