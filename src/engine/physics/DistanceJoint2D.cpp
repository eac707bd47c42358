/*
 * Holds two body anchors at a set distance or within limits; each setter here stores its values
 * and then calls Rebuild, because Create reads them only when it runs.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

void DistanceJoint2D::SetMaxDistanceOnly(bool m) {
  maxOnly_ = m;
  Rebuild();
}
void DistanceJoint2D::SetLimits(float lo, float hi) {
  if (!Check(lo, "min distance") || !Check(hi, "max distance")) return;
  // Swapped or negative input is put in order: (5, -1) becomes 0 to 5.
  min_ = std::max(0.f, std::min(lo, hi));
  max_ = std::max(0.f, std::max(lo, hi));
  useLimits_ = true;
  Rebuild();
}
void DistanceJoint2D::ClearLimits() {
  useLimits_ = false;
  Rebuild();
}

float DistanceJoint2D::currentDistance() const {
  if (!joint()) return 0;
  return b2Distance(joint()->GetAnchorA(), joint()->GetAnchorB());
}

b2Joint* DistanceJoint2D::Create(b2World& w, b2Body* own, b2Body* other) {
  b2DistanceJointDef d;
  FillLengthDef(d, own, other);
  if (useLimits_) {
    d.minLength = min_;
    d.maxLength = max_;
  } else {
    d.minLength = maxOnly_ ? 0.f : d.length;
    d.maxLength = d.length;
  }
  // Zero stiffness means no spring, so equal lengths act as a rod and a minimum of 0 as a rope.
  d.stiffness = 0;
  d.damping = 0;
  return w.CreateJoint(&d);
}

}  // namespace eng
