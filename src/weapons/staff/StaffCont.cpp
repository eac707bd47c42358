/*
 * Ties the staff's two hinges to the holder's hands at set-up, then turns the stick into forces on
 * the pole and both hands each fixed step, on top of the standard weapon update.
 */
#include "weapons/staff/StaffCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

StaffCont::StaffCont() {
  limbClaim = LimbClaim::BothHands;
  cooldownColor = Color{0.8f, 0.8f, 0.8f, 1};
}

void StaffCont::OnInitWeapon() {
  // Needs playDir to be set already. A missing hand leaves its hinge untouched and its reference
  // null, so FixedUpdate skips that force.
  const std::vector<Rigidbody2D*>& hands = playDir->mainsR;
  if (hands.size() < 2) Log::Warn(gameObject()->name, ": the holder has fewer than two hands");
  Rigidbody2D* first = hands.empty() ? nullptr : hands[0];
  Rigidbody2D* second = hands.size() < 2 ? nullptr : hands[1];
  if (HingeJoint2D* j = hj1.get(); j && first) j->SetConnectedBody(first);
  if (HingeJoint2D* j = hj2.get(); j && second) j->SetConnectedBody(second);
  main1 = first;
  main2 = second;
  if (sp) sp->color = ReadyColor();
}

void StaffCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  // Whole forces, not scaled by the step: the lever answers the stick at once.
  if (rb) rb->AddForce(direction * speed);
  if (Rigidbody2D* h = main1.get()) h->AddForce(direction * maniement);
  // Equal and opposite to the first hand's force, so the pair turns the staff without adding net
  // push.
  if (Rigidbody2D* h = main2.get()) h->AddForce(direction * -maniement);
}

}  // namespace game
