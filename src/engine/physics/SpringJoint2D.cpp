#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <cfloat>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

void SpringJoint2D::SetDistance(float d) {
  if (!Check(d, "distance")) return;
  distance_ = std::max(0.f, d);
  autoDistance_ = false;
  Rebuild();
}
void SpringJoint2D::SetAutoConfigureDistance(bool a) {
  autoDistance_ = a;
  Rebuild();
}
void SpringJoint2D::SetFrequency(float hz) {
  if (!Check(hz, "frequency")) return;
  frequency_ = std::max(0.f, hz);
  Rebuild();
}
void SpringJoint2D::SetDampingRatio(float d) {
  if (!Check(d, "damping ratio")) return;
  dampingRatio_ = std::max(0.f, d);
  Rebuild();
}

b2Joint* SpringJoint2D::Create(b2World& w, b2Body* own, b2Body* other) {
  Vec2 wa, wb;
  WorldAnchors(wa, wb);
  if (autoDistance_) distance_ = Vec2::Distance(wa, wb);
  b2DistanceJointDef d;
  d.bodyA = own;
  d.bodyB = other;
  d.localAnchorA = own->GetLocalPoint(ToB2(wa));
  d.localAnchorB = other->GetLocalPoint(ToB2(wb));
  d.length = std::max(distance_, b2_linearSlop);
  if (frequency_ > 0) {
    d.minLength = 0;
    d.maxLength = FLT_MAX;
    b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
  } else {
    d.minLength = d.maxLength = d.length;  // frequency 0: rigid
  }
  d.collideConnected = enableCollision();
  return w.CreateJoint(&d);
}

}  // namespace eng
