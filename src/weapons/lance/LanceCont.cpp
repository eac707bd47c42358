/*
 * Turns the hands' pushes into a spin of the lance and keeps its indicators in step with the drawn
 * power. A draw happens when the cooldown counter stands at 0 and lights one indicator; firing
 * darkens both until the next draw. Hand 0 and hand 1 of mainsR are used in the same order
 * throughout.
 */
#include "weapons/lance/LanceCont.h"

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

LanceCont::LanceCont() {
  powerCount = 2;
  limbClaim = LimbClaim::BothHands;
  cooldownColor = kLanceCycle.dark;
}

void LanceCont::OnInitWeapon() {
  const auto& hands = playDir->mainsR;
  if (hj1 && hands.size() > 0) hj1->SetConnectedBody(hands[0]);
  if (hj2 && hands.size() > 1) hj2->SetConnectedBody(hands[1]);
  // The second hand must follow the lance round: its own elbow limits go, for the rest of the match.
  if (hands.size() > 1 && hands[1])
    if (auto* elbow = hands[1]->GetComponent<HingeJoint2D>()) elbow->SetUseLimits(false);
}

// The last power is not consulted, so the same one can come up twice running.
int LanceCont::DrawPower() { return Random::Global().Range(0, powerCount); }

void LanceCont::OnSceneStart() {
  Log::Debug(gameObject()->name, ": power ", AbilityActive, " drawn");
  ShowDrawn();
}

void LanceCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  AbilityActive = DrawPower();
  ShowDrawn();
}

void LanceCont::Darken() {
  if (sp) sp->color = kLanceCycle.dark;
  if (sp1) sp1->color = kLanceCycle.dark;
}

// Darkening both first leaves just one lit, whichever was lit before.
void LanceCont::ShowDrawn() {
  Darken();
  if (AbilityActive == 1) {
    if (sp1) sp1->color = kLanceCycle.lit;
    if (ElectricIndic) ElectricIndic->SetActive(true);
  } else if (sp) {
    sp->color = kLanceCycle.lit;
  }
}

// Relies on the orb ability switching itself off when its time is up; a missing entry 1 counts as
// not running.
bool LanceCont::OrbRunning() const {
  return Abilities.size() > 1 && Abilities[1] && Abilities[1]->enabled();
}

void LanceCont::StickPush() {
  if (OrbRunning() || maniement == 0) return;
  const auto& hands = playDir->mainsR;
  // Equal and opposite forces cancel as a push and leave a turn: with the stick at (1, 0) and
  // maniement 800, one hand gets +800 × step and the other -800 × step.
  const Vec2 f = direction * (maniement * Time::fixedDeltaTime());
  if (hands.size() > 0 && hands[0]) hands[0]->AddForce(f);
  if (hands.size() > 1 && hands[1]) hands[1]->AddForce(-f);
}

void LanceCont::activePower(int numAbility, int NumTeam) {
  Darken();
  if (ElectricIndic) ElectricIndic->SetActive(false);
  Log::Debug(gameObject()->name, ": power ", numAbility, " fired");
  StandardWeaponCont::activePower(numAbility, NumTeam);
}

}  // namespace game
