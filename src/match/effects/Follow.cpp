/*
 * Pulls the object home like a spring whose stiffness, speedReturn, grows each step. OnEnable
 * resets the stiffness, clock and push for each flight; FixedUpdate looks up the target once, then
 * steers, arms and ends the flight.
 */
#include "match/effects/Follow.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/Effect.h"

namespace game {

void Follow::OnEnable() {
  if (ca) ca->SetEnabled(true);
  if (cc) cc->SetEnabled(true);
  if (ae) ae->forceMagnitude = 0;
  time = 0;
  speedReturn = 1;
}

void Follow::FixedUpdate() {
  speedReturn += kFollow.speedGain;
  if (!firstTime) {
    firstTime = true;
    if (eff && eff->rbLink) {
      Cible = eff->rbLink->transform();
      cibleObj_ = eff->rbLink->gameObject();
    }
  }
  if (!cibleObj_) Cible = nullptr;
  // Without a target, dist keeps its last value and the pull goes on in that direction.
  if (Cible) dist = Vec2(Cible->position()) - Vec2(transform()->position());
  if (time > kFollow.armStep) {
    if (ca) ca->DAMAGE = kFollow.returnDamage;
    if (ae) ae->forceMagnitude = kFollow.returnPush;
  }
  if (rb) {
    rb->AddForce(dist * speedReturn);
    // Above about 31.6 units/s the speed is trimmed by a divisor each step, not cut to the limit.
    if (rb->velocity().sqrMagnitude() > kFollow.maxSqrSpeed) rb->SetVelocity(rb->velocity() / kFollow.slowDivisor);
  }
  if (dist.sqrMagnitude() < kFollow.homeSqrDistance && time > kFollow.minSteps) {
    gameObject()->SetActive(false);
    if (ca) {
      ca->SetEnabled(false);
      ca->DAMAGE = 0;
    }
    if (ae) ae->forceMagnitude = 0;
  }
  if (rb) {
    const Vec2 v = rb->velocity();
    rb->MoveRotation(Mathf::Atan2Deg(v.y, v.x));
  }
  time += 1;
}

}  // namespace game
