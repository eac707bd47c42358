#include "engine/physics/FixedJoint2D.h"

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

void FixedJoint2D::SetFrequency(float hz) {
  if (!Check(hz, "frequency")) return;
  frequency_ = std::max(0.f, hz);
  Rebuild();
}
void FixedJoint2D::SetDampingRatio(float d) {
  if (!Check(d, "damping ratio")) return;
  dampingRatio_ = std::max(0.f, d);
  Rebuild();
}

b2Joint* FixedJoint2D::Create(b2World& w, b2Body* own, b2Body* other) {
  Vec2 wa, wb;
  WorldAnchors(wa, wb);
  b2WeldJointDef d;
  d.bodyA = own;
  d.bodyB = other;
  d.localAnchorA = own->GetLocalPoint(ToB2(wa));
  d.localAnchorB = other->GetLocalPoint(ToB2(wb));
  d.referenceAngle = other->GetAngle() - own->GetAngle();
  d.collideConnected = enableCollision();
  if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
  referenceAngle_ = d.referenceAngle * Mathf::Rad2Deg;
  return w.CreateJoint(&d);
}

}  // namespace eng
