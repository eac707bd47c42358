#include "weapons/portal_gun/PortalShotStop.h"

#include "engine/physics/PhysicsTypes.h"

namespace game {

void PortalShotStop::OnCollisionEnter2D(const Collision2D& col) {
  if (stopped_ || col.contacts.empty()) return;
  // The normal points from the surface towards the shot.
  const Vec2 n = col.contacts[0].normal;
  if (!(n.sqrMagnitude() > 0)) return;
  stopped_ = true;
  at_ = col.contacts[0].point + n.normalized() * standOff;
}

void PortalShotStop::OnDisable() {
  if (!stopped_ || gameObject()->destroyed()) return;
  stopped_ = false;
  transform()->SetPosition(at_);
}

}  // namespace game
