/*
 * Builds a Box2D distance joint with wide-open limits for a spring, or with both limits equal to
 * the length left by FillLengthDef for a rigid link.
 */
#include "engine/physics/SpringJoint2D.h"

#include <cfloat>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

b2Joint* SpringJoint2D::Create(b2World& w, b2Body* own, b2Body* other) {
  b2DistanceJointDef d;
  FillLengthDef(d, own, other);
  if (frequency_ > 0) {
    d.minLength = 0;
    d.maxLength = FLT_MAX;
    b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
  } else {
    d.minLength = d.maxLength = d.length;  // frequency 0: rigid
  }
  return w.CreateJoint(&d);
}

}  // namespace eng
