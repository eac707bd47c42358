/*
 * Puts the gloves on the hands, decides which ability is armed and starts it. Set-up stores the
 * two hands, which StickPush and the flurry later reach through Hand. activePower loads the
 * cooldown into TimeAbilityActive; as that count passes 0 and then -150, OnCooldownStep arms the
 * dash and then the flurry and recolours the indicators.
 */
#include "weapons/boxing_gloves/BoxingCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponKit.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

BoxingCont::BoxingCont() {
  limbClaim = LimbClaim::BothHands;
  maniement = 0;  // the hands carry the gloves
}

void BoxingCont::OnInitWeapon() {
  const auto hands = WeaponKit::HoldOnePerHand(transform(), *playDir, rbgloves, hjGloves);
  for (size_t i = 0; i < 2; ++i) hands_[i] = hands[i];
  for (CollisionWeapon* c : colWeap) WeaponKit::SetKnockBack(c, kBoxingCycle.knockForce, kBoxingCycle.knockRadius);
  Invoke("size", kBoxingCycle.sizeDelay, [this] { size(); });
}

void BoxingCont::OnDestroy() {
  // Glove 1 left the weapon at set-up: it goes with it.
  if (Rigidbody2D* g = rbgloves[1]; g && g->transform()->parent() != transform()) Destroy(g->gameObject());
}

void BoxingCont::size() {
  if (rbgloves[0] && rbgloves[1]) rbgloves[1]->transform()->SetLocalScale(rbgloves[0]->transform()->localScale());
}

void BoxingCont::SetIndicators(Color c) {
  for (SpriteRenderer* s : spIndic)
    if (s) {
      s->color = c;
      s->SetEnabled(true);
    }
}

void BoxingCont::OnCooldownStep() {
  if (TimeAbilityActive < -kBoxingCycle.stopsMattering) return;
  // The tests are for equality, so the switch and the recolouring happen on two single steps; a
  // count that jumped over 0 or -150 would leave the former ability armed.
  if (TimeAbilityActive == 0 || TimeAbilityActive == -kBoxingCycle.flurryAfter) {
    AbilityActive = TimeAbilityActive == 0 ? 0 : 1;
    SetIndicators(weapData ? weapData->colAt(AbilityActive) : Color::white());
  }
}

void BoxingCont::StickPush() {
  Rigidbody2D* hand = Hand(1);
  if (!hand || playDir->ColTime <= 0) return;
  // With speedMain 20, a stick value of 1 moves the hand at 20 / 1.7, about 11.8 units/s;
  // fixedDeltaTime turns that into one step's distance.
  hand->MovePosition(hand->position() +
                     direction * (speedMain / kBoxingCycle.handDivisor * Time::fixedDeltaTime()));
}

void BoxingCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(numAbility) : 0;
  // Has to come before activated: the flurry paints its running colour over this one and puts it
  // back when its time is up.
  if (numAbility == 1) SetIndicators(kBoxingCycle.spent);
  if (ABILITY_CLASS* ab = AbilityFor(numAbility))
    ab->activated(weapData ? weapData->ActiveDurationAt(numAbility) : 0, playDir, TypeWeapon, numTeam);
}

}  // namespace game
