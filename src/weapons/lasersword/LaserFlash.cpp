/*
 * Animates a beam by its y scale: each physics step shows the current length, then changes it by
 * the current speed. A collision only flips the speed, and the steps that follow do the shrinking
 * and regrowing.
 */
#include "weapons/lasersword/LaserFlash.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/Effect.h"

namespace game {

void LaserFlash::Start() {
  size = std::max(transform()->localScale().y, 0.f);
  Apply();
  Rigidbody2D* link = eff ? eff->rbLink.get() : nullptr;
  if (hj && link) {
    hj->SetConnectedBody(link);
    hj->SetEnabled(true);
  }
}

void LaserFlash::OnEnable() {
  size = 0;
  speed = MaxSpeed;
  Apply();
}

void LaserFlash::Apply() {
  const Vec3 s = transform()->localScale();
  transform()->SetLocalScale(Vec3{s.x, size, 0});
  // With no length it has no shape to strike with; a negative one would grow out backwards.
  if (col) col->SetEnabled(size > 0);
}

void LaserFlash::FixedUpdate() {
  Rigidbody2D* link = eff ? eff->rbLink.get() : nullptr;
  if (rb && link) rb->MoveRotation(link->rotation());
  Apply();
  // With MaxSpeed 0.5, a contact sets the speed to -0.5; it climbs by 0.05 a step, so the beam
  // shrinks for about ten steps before it grows again.
  size = std::max(size + speed, 0.f);
  if (speed < MaxSpeed) speed += kLaserFlash.speedRecovery;
}

void LaserFlash::OnCollisionEnter2D(const Collision2D&) { speed = -MaxSpeed; }

}  // namespace game
