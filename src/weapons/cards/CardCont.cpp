#include "weapons/cards/CardCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/RefereeLink.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/cards/CardAbility.h"

namespace game {

CardCont::CardCont() {
  powerCount = kCardTypes;
  cooldownColor = Color{1, 1, 1, 0};  // no type shows until the next draw
}

void CardCont::OnInitWeapon() {
  // The hinge travels with the deck, whatever object of the template carries it.
  if (hj && hj->gameObject() != gameObject()) hj->transform()->SetParent(transform()->parent());
  // The cards measure their range from, and swap, the holder's body.
  if (auto* ab = dynamic_cast<CardAbility*>(DashAttack)) ab->rb = playDir->corpsR ? playDir->corpsR : playDir->rb;
}

void CardCont::activePower(int numAbility, int /*NumTeam*/) {
  RefereeLink::countAbility(playDir);
  AbilityActive = numAbility;
  const int d = DataIndexFor(numAbility);
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->CooldownAt(d) : 0;
  if (sp) sp->color = cooldownColor;
  // The type drawn, not the variant, picks the card.
  if (ABILITY_CLASS* ab = AbilityFor(numAbility))
    ab->activated(weapData ? weapData->ActiveDurationAt(d) : 0, playDir, AbilityActive, numTeam);
}

}  // namespace game
