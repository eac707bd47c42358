/*
 * Resolves a star's strikes in two stages: touching a fighter part that has a body only records
 * that body, and the next FixedUpdate flings it and switches the star off. Enabling the star
 * resets its health and pending strike and derives its knock-back and damage from the power level.
 */
#include "weapons_standalone/shuriken/ColPerfect.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "weapons_standalone/shuriken/Shuriken.h"

namespace game {

void ColPerfect::OnEnable() {
  contact = false;
  const int level = shuriken ? shuriken->powerLevel : kColPerfect.defaultPowerLevel;
  // Level 2 gives a knockBack of 8, a DAMAGE of 0.28 and a Health of 6.
  knockBack = kColPerfect.knockPerLevel * static_cast<float>(level);
  if (colData) colData->DAMAGE = knockBack * kColPerfect.damagePerKnock + kColPerfect.damageBase;
  Health = level + kColPerfect.healthBase;
  Log::Debug("star knockBack ", knockBack);
}

void ColPerfect::OnCollisionEnter2D(const Collision2D& col) {
  if (!col.collider) return;
  GameObject* o = col.collider->gameObject();
  if (o->CompareTag(Tags::kHead) || o->CompareTag(Tags::kLimb) || o->CompareTag(Tags::kSmallLimb)) {
    Health -= 1;
    // A part without a body of its own cannot be flung.
    if (col.rigidbody) {
      contact = true;
      collBody = col.rigidbody;
    }
  } else if (o->CompareTag(Tags::kWeapon) && !contact) {
    // Skipped while a part strike is pending, so a weapon touched afterwards cannot switch the
    // star off before the fling.
    if (rb) {
      Vec2 d = Vec2(o->transform()->position()) - Vec2(transform()->position());
      rb->AddForce(d * (knockBack * kColPerfect.weaponImpulseScale + kColPerfect.weaponImpulseBase),
                   ForceMode2D::Impulse);
    }
    Health -= 1;
    if (Health <= 0) gameObject()->SetActive(false);
  } else if (o->CompareTag(Tags::kGround)) {
    gameObject()->SetActive(false);
  }
}

void ColPerfect::FixedUpdate() {
  if (contact) {
    contact = false;
    // Still the velocity read before the strike, as a step with a contact does not read it again;
    // only its direction counts.
    vel = vel.normalized();
    if (Rigidbody2D* b = collBody.get()) b->SetVelocity(vel * (knockBack * knockBack * kColPerfect.flingFactor));
    gameObject()->SetActive(false);
  } else if (rb) {
    vel = rb->velocity();
  }
  if (Health <= 0) gameObject()->SetActive(false);
}

}  // namespace game
