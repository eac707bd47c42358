/*
 * Builds a Box2D weld that holds the bodies at their current relative angle, recording that angle
 * in degrees.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

b2Joint* FixedJoint2D::Create(b2World& w, b2Body* own, b2Body* other) {
  Vec2 wa, wb;
  WorldAnchors(wa, wb);
  b2WeldJointDef d;
  SetBodiesAt(d, own, wa, other, wb);
  d.referenceAngle = other->GetAngle() - own->GetAngle();
  d.collideConnected = enableCollision();
  // At zero frequency the def keeps its zero stiffness and damping, which Box2D treats as rigid.
  if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, own, other);
  referenceAngle_ = d.referenceAngle * Mathf::Rad2Deg;
  return w.CreateJoint(&d);
}

}  // namespace eng
