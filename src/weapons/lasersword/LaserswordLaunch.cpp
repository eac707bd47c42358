/*
 * Carries a throw from release to catch. activated switches the hinge off and gives the impulse,
 * FixedUpdate pulls the sword toward the hand step by step, and Catch switches the hinge and this
 * component back. The hinge's enabled flag, read through Thrown, is what the collision and jump
 * code go by. The pull, the step count and Contact start afresh with each throw.
 */
#include "weapons/lasersword/LaserswordLaunch.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/ContactTag.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/lasersword/LaserswordCont.h"

namespace game {

void LaserswordLaunch::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

Rigidbody2D* LaserswordLaunch::Hand() const { return lasersword ? lasersword->rbAttached : nullptr; }

// Both tests count: the component runs only during a throw, and an enabled hinge means the hand
// already holds the sword.
bool LaserswordLaunch::Thrown() const {
  return enabled() && lasersword && lasersword->hj && !lasersword->hj->enabled();
}

void LaserswordLaunch::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int /*TeamAb*/) {
  const auto& k = kLaserswordLaunch;
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  returnSpeed = 0;
  TimeLaunched = 0;
  if (source && launch) source->PlayOneShot(launch);
  if (lasersword && lasersword->hj) lasersword->hj->SetEnabled(false);
  if (Rigidbody2D* rb = rbLasersword) {
    // Old swing motion is cleared so the impulse alone sets the speed: with a unit aim,
    // LaunchSpeed 25 and mass 1.2, 25 x 1.3 / 1.2 gives about 27 units/s.
    rb->SetVelocity({});
    rb->AddForce(PowerHit * (LaunchSpeed * k.throwScale), ForceMode2D::Impulse);
    rb->SetGravityScale(0);
  }
  if (telep) telep->SetEnabled(true);
  Contact = false;
  // A jump back still due from an earlier throw is not this one's.
  CancelInvoke("removeSaber");
}

void LaserswordLaunch::FixedUpdate() {
  const auto& k = kLaserswordLaunch;
  --time;
  // Grows before the null check below, so it is 0.01 x steps flown: 0.5 at step 50, half the
  // distance to the hand as force.
  returnSpeed += k.pullStep;
  TimeLaunched += 1;
  Rigidbody2D* rb = rbLasersword;
  Rigidbody2D* hand = Hand();
  if (!rb || !hand) return;
  // Read here, not from the controller: a dead holder's controller no longer steps.
  const Vec2 toHand = hand->position() - rb->position();
  const float d2 = toHand.sqrMagnitude();
  // Squared distance, so the spin stops within about 4.5 units.
  if (d2 > k.spinSqr) {
    const float turn = RotSpeed * Time::fixedDeltaTime();
    rb->MoveRotation(rb->rotation() + (PowerHit.x > 0 ? turn : -turn));
  }
  // The sword starts at the hand, so without the step count it would be caught at once. The reach
  // is 5 units.
  if (TimeLaunched > k.catchAfter && d2 < k.catchSqr) {
    Catch(hand);
    return;
  }
  if (TimeLaunched >= k.flightTimeout) {
    // Held behind a wall or a body, it would never come back and the weapon would stay empty.
    Log::Debug(gameObject()->name, ": throw not back in time; caught at the hand");
    Catch(hand);
    return;
  }
  rb->AddForce(toHand * returnSpeed);
  Veloce = rb->velocity().sqrMagnitude();
  // The cap is 50 units/s: a speed of 60 becomes 40 in one step.
  if (Veloce > k.speedCapSqr) rb->SetVelocity(rb->velocity() / k.brake);
}

void LaserswordLaunch::Catch(Rigidbody2D* hand) {
  const auto& k = kLaserswordLaunch;
  Rigidbody2D* rb = rbLasersword;
  // In the hinge's rest pose, so the joint takes it back without a jerk.
  const float angle = hand->rotation() + holdAngle;
  rb->SetRotation(angle);
  rb->SetPosition(hand->position());
  rb->SetVelocity(hand->velocity());
  rb->SetAngularVelocity(0);
  transform()->SetEulerZ(angle);
  transform()->SetPosition(Vec3{hand->position().x, hand->position().y, transform()->position().z});
  // Enabled only after the pose is set, and from here Thrown is false.
  if (lasersword && lasersword->hj) lasersword->hj->SetEnabled(true);
  if (telep) telep->SetEnabled(false);
  SetEnabled(false);
  rb->SetGravityScale(k.heldGravity);
  CancelInvoke("removeSaber");
}

void LaserswordLaunch::OnCollisionEnter2D(const Collision2D& col) {
  const auto& k = kLaserswordLaunch;
  if (!Thrown() || !rbLasersword) return;
  GameObject* other = col.gameObject ? col.gameObject : ContactObject(col);
  // Contact lets only the first body struck in a throw take the sword and start the delay.
  if (other && Layers::IsBodyLayer(other->layer()) && !Contact) {
    Contact = true;
    const Vec3 at = other->transform()->position();
    rbLasersword->SetPosition(Vec2{at.x, at.y});
    transform()->SetPosition(Vec3{at.x, at.y, transform()->position().z});
    CancelInvoke("removeSaber");
    Invoke("removeSaber", k.returnDelay, [this] { removeSaber(); });
  }
  // Separate from the body case and not limited to once: at step 50 the impulse is 0.25 x the
  // offset to the hand.
  if (ContactHasTag(col, Tags::kWeapon))
    if (Rigidbody2D* hand = Hand())
      rbLasersword->AddForce((hand->position() - rbLasersword->position()) * (returnSpeed * k.weaponKick),
                             ForceMode2D::Impulse);
}

void LaserswordLaunch::removeSaber() {
  // Only while thrown: after a catch the jump would yank the sword out of the hand.
  if (!Contact || !Thrown() || !rbLasersword) return;
  PlayerDirection* owner = playDir.get();
  Rigidbody2D* body = owner ? owner->rb2 : nullptr;
  if (!body) return;
  const Vec2 mid = (rbLasersword->position() + body->position()) * 0.5f;
  rbLasersword->SetPosition(mid);
  transform()->SetPosition(Vec3{mid.x, mid.y, transform()->position().z});
}

}  // namespace game
