/*
 * Throws the magnet by switching off its hinge and giving it an impulse, then stops it at the
 * first thing it hits and shows `Flow` there. The hinge doubles as the state: while it is off, the
 * magnet counts as thrown. regrab ends the throw by putting the magnet back in the hand.
 */
#include "weapons/magnet/LaunchMagnet.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/magnet/magnetCont.h"

namespace game {

bool LaunchMagnet::Thrown() const { return magn && magn->hj && !magn->hj->enabled(); }

void LaunchMagnet::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  Begin(timeAb, playdirPl);
  Play(launch);
  if (!FirstTime) {
    Flow = MakeEffect(numAbility, TeamAb, transform(), Vec3{});
    FirstTime = true;
  }
  if (GameObject* f = Flow.get()) f->SetActive(false);
  if (magn && magn->hj) magn->hj->SetEnabled(false);
  if (rbMagn) {
    // Clears the swing's speed, so the throw depends only on PowerHit and LaunchSpeed.
    rbMagn->SetVelocity({});
    rbMagn->AddForce(PowerHit * LaunchSpeed, ForceMode2D::Impulse);
  }
  if (telep) telep->SetEnabled(true);
  Contact = false;
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
}

void LaunchMagnet::OnCollisionEnter2D(const Collision2D&) {
  if (!enabled() || !Thrown() || Contact) return;
  Contact = true;
  if (rbMagn) {
    rbMagn->SetFreezeRotation(true);
    rbMagn->SetDrag(kLaunchMagnet.stopDrag);
  }
  if (GameObject* f = Flow.get()) f->SetActive(true);
}

void LaunchMagnet::FixedUpdate() {
  --time;
  if (magn && magn->rbAttached && rbMagn) dist = (magn->rbAttached->position() - rbMagn->position()).sqrMagnitude();
  GameObject* f = Flow.get();
  // `time` may run below 0 while `Flow` still shows; a throw that touched nothing has it hidden
  // and returns as soon as `time` reaches 0.
  if (time <= 0 && !(f && f->activeSelf())) regrab();
}

void LaunchMagnet::regrab() {
  if (rbMagn) {
    rbMagn->SetDrag(heldDrag);
    rbMagn->SetConstraints(RigidbodyConstraints2D::None);
  }
  SetEnabled(false);
  Rigidbody2D* hand = magn ? magn->rbAttached : nullptr;
  // The magnet takes the hand's place, angle and velocity before the hinge is switched on, or the
  // joint would have to pull it across the gap.
  if (hand) {
    transform()->SetPosition(Vec3{hand->position().x, hand->position().y, transform()->position().z});
    transform()->SetEulerZ(hand->rotation());
    if (rbMagn) {
      rbMagn->SetPosition(hand->position());
      rbMagn->SetRotation(hand->rotation());
      rbMagn->SetVelocity(hand->velocity());
      rbMagn->SetAngularVelocity(0);
    }
  }
  if (magn && magn->hj) magn->hj->SetEnabled(true);
  if (telep) telep->SetEnabled(false);
  gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
}

}  // namespace game
