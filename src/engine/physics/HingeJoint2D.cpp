/*
 * Wraps a Box2D revolute joint, converting between degrees outside and radians inside. Setters
 * store their value first and touch the Box2D joint only if it exists; AfterCreate pushes the
 * stored limits and motor into each new joint, so settings survive a rebuild.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {
// The cast holds because Create makes nothing but revolute joints.
b2RevoluteJoint* Rev(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::SetUseLimits(bool u) {
  useLimits_ = u;
  if (joint()) Rev(joint())->EnableLimit(u);
}
void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
  if (!Check(l.min, "limit") || !Check(l.max, "limit")) return;
  // Box2D would take the same limits as no change: skip the whole re-apply (legs set theirs every step).
  if (l.min == limits_.min && l.max == limits_.max) return;
  limits_ = l;
  if (joint()) AfterCreate();
}
void HingeJoint2D::SetUseMotor(bool u) {
  useMotor_ = u;
  if (joint()) Rev(joint())->EnableMotor(u);
}
void HingeJoint2D::SetMotor(JointMotor2D m) {
  if (!Check(m.motorSpeed, "motor speed") || !Check(m.maxMotorTorque, "motor torque")) return;
  motor_ = m;
  if (joint()) AfterCreate();
}

float HingeJoint2D::jointAngle() const { return joint() ? Rev(joint())->GetJointAngle() * Mathf::Rad2Deg : 0.f; }
float HingeJoint2D::jointSpeed() const { return joint() ? Rev(joint())->GetJointSpeed() * Mathf::Rad2Deg : 0.f; }
float HingeJoint2D::motorTorque() const {
  // Box2D wants the inverse time step, to turn the last step's impulse into a torque: a step of
  // 0.02 passes 50.
  return joint() ? Rev(joint())->GetMotorTorque(1.f / Engine::Get().time().fixedDeltaTime) : 0.f;
}

b2Joint* HingeJoint2D::Create(b2World& w, b2Body* own, b2Body* other) {
  Vec2 wa, wb;
  WorldAnchors(wa, wb);
  b2RevoluteJointDef d;
  SetBodiesAt(d, own, wa, other, wb);
  d.referenceAngle = other->GetAngle() - own->GetAngle();
  d.collideConnected = enableCollision();
  referenceAngle_ = d.referenceAngle * Mathf::Rad2Deg;
  return w.CreateJoint(&d);
}

void HingeJoint2D::AfterCreate() {
  b2RevoluteJoint* j = Rev(joint());
  // Box2D requires lower <= upper, so swapped limits are sorted here: min 30, max -10 becomes -10
  // to 30. The stored pair keeps the caller's order.
  float lo = std::min(limits_.min, limits_.max), hi = std::max(limits_.min, limits_.max);
  j->SetLimits(lo * Mathf::Deg2Rad, hi * Mathf::Deg2Rad);
  j->EnableLimit(useLimits_);
  j->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
  j->SetMaxMotorTorque(std::max(0.f, motor_.maxMotorTorque));
  j->EnableMotor(useMotor_);
}

}  // namespace eng
