/*
 * Drives a Box2D mouse joint between the physics world's anchor body and this object's own body.
 * New targets and forces go straight to a live joint, while a new anchor calls for a rebuild,
 * because Box2D fixes that point at creation. Until SetTarget has been called, each creation aims
 * at the anchor's current place.
 */
#include "engine/physics/TargetJoint2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {
b2MouseJoint* Mouse(b2Joint* j) { return static_cast<b2MouseJoint*>(j); }
}  // namespace

void TargetJoint2D::SetAnchor(Vec2 a) {
  if (!Check(a, "anchor")) return;
  anchor_ = a;
  Rebuild();
}
void TargetJoint2D::SetTarget(Vec2 t) {
  if (!Check(t, "target")) return;
  target_ = t;
  targetSet_ = true;
  if (joint()) Mouse(joint())->SetTarget(ToB2(t));
}
void TargetJoint2D::SetMaxForce(float f) {
  if (!Check(f, "max force")) return;
  maxForce_ = std::max(0.f, f);
  if (joint()) Mouse(joint())->SetMaxForce(maxForce_);
}

b2Joint* TargetJoint2D::Create(b2World& w, b2Body* own, b2Body*) {
  b2Body* ground = PhysicsWorld::Get().anchorBody();
  Vec2 wa = transform()->TransformPoint(anchor_);
  b2MouseJointDef d;
  d.bodyA = ground;
  d.bodyB = own;
  d.target = ToB2(wa);  // fixes the body's anchor; the target is set right after
  d.maxForce = maxForce_;
  // A frequency of 0 is raised to 0.001 Hz, which leaves a very weak spring.
  b2LinearStiffness(d.stiffness, d.damping, std::max(frequency_, 1e-3f), dampingRatio_, ground, own);
  auto* j = static_cast<b2MouseJoint*>(w.CreateJoint(&d));
  if (!targetSet_) target_ = wa;
  j->SetTarget(ToB2(target_));
  return j;
}

}  // namespace eng
