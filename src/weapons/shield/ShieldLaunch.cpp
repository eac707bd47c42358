/*
 * Throws the shield and brings it back. Activation frees the hinge and applies the impulse, the
 * physics step counts the flight and pulls the shield towards the hand, and both the catch and the
 * time-out end in Return, which undoes the hinge, layer and mass changes.
 */
#include "weapons/shield/ShieldLaunch.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/StandardWeaponCont.h"
#include "match/combat/WeaponData.h"

namespace game {

void ShieldLaunch::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  Begin(timeAb, playdirPl, Launch);
  if (shield && shield->hj) shield->hj->SetEnabled(false);
  if (rbshield) {
    rbshield->SetVelocity({});
    rbshield->AddForce(PowerHit * speedLaunch, ForceMode2D::Impulse);
    // Changed only after the impulse, so the held mass sets the launch speed: 1.8 / 0.1 = 18
    // units/s for an aim of length 1.
    rbshield->SetMass(newMass);
  }
  gameObject()->SetLayer(WEAPON_CLASS::AbilityLayerOf(gameObject()->layer()));
  if (telep) telep->SetEnabled(true);
}

void ShieldLaunch::FixedUpdate() {
  --time;
  Rigidbody2D* hand = Hand();
  // With 150 steps in total the pull begins when time reaches 100, on the 50th step.
  if (hand && rbshield && static_cast<float>(time) <= TotalTime - static_cast<float>(kShieldLaunch.freeSteps)) {
    const Vec2 toHand = hand->position() - Vec2(transform()->position());
    distance = toHand.sqrMagnitude();
    rbshield->AddForce(toHand * kShieldLaunch.pull);
    if (distance < kShieldLaunch.catchSqr) {
      Return();
      return;
    }
  }
  if (time <= 0) Return();
}

void ShieldLaunch::Return() {
  SetEnabled(false);
  if (shield && shield->hj) shield->hj->SetEnabled(true);
  if (telep) telep->SetEnabled(false);
  gameObject()->SetLayer(WEAPON_CLASS::WeaponLayerFromAbility(gameObject()->layer()));
  if (!rbshield) return;
  rbshield->SetMass(kShieldLaunch.heldMass);
  if (Rigidbody2D* hand = Hand()) {
    rbshield->MoveRotation(hand->rotation());
    rbshield->SetPosition(hand->position());
  }
}

}  // namespace game
