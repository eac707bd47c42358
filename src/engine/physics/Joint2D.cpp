/*
 * Ties the life of a Box2D joint to its component. Enabling registers with the world and tries to
 * create the joint; disabling or destroying frees it and unregisters. Setters that change the
 * joint's definition go through Rebuild, which drops the old joint and runs TryCreate again.
 * TryCreate prepares both bodies, calls the subclass's Create, then AfterCreate. The anchored and
 * length classes supply the world anchors and rest length that Create needs.
 */
#include "engine/physics/Joint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Joint2D::Joint2D() = default;
// Never touches Box2D: the world may already be gone. OnDisable/OnDestroy free the joint.
Joint2D::~Joint2D() = default;

bool Joint2D::Check(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  Log::Error("Joint2D on '", gameObject()->name, "': ", what, " is not finite, ignored");
  return false;
}
bool Joint2D::Check(Vec2 v, const char* what) const {
  if (IsFinite(v)) return true;
  Log::Error("Joint2D on '", gameObject()->name, "': ", what, " is not finite, ignored");
  return false;
}

void Joint2D::SetNonNegative(float& field, float v, const char* what) {
  if (!Check(v, what)) return;
  field = std::max(0.f, v);
  Rebuild();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* rb) {
  connected_ = rb;
  // Remembers that a body was asked for, so that its later loss is not mistaken for a joint to the
  // world.
  hadConnected_ = rb != nullptr;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool e) {
  if (e == enableCollision_) return;
  enableCollision_ = e;
  Rebuild();
}

Vec2 Joint2D::reactionForce() const {
  if (!joint_) return {};
  // Passing the inverse step turns the solver's impulse into a force.
  return FromB2(joint_->GetReactionForce(1.f / Engine::Get().time().fixedDeltaTime));
}
float Joint2D::reactionTorque() const {
  if (!joint_) return 0;
  return joint_->GetReactionTorque(1.f / Engine::Get().time().fixedDeltaTime);
}

void Joint2D::OnEnable() {
  PhysicsWorld::Get().AddJoint(this);
  dirty_ = true;
  TryCreate();
}

void Joint2D::OnDisable() {
  Destroy2D();
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint2D::OnDestroy() {
  Destroy2D();
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint2D::Destroy2D() {
  if (!joint_) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->world().DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint2D::Rebuild() {
  dirty_ = true;
  // Before registration the change is only marked; OnEnable makes the joint later with the new
  // values.
  if (!registered_) return;
  Destroy2D();
  TryCreate();
}

bool Joint2D::TryCreate() {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w || w->locked() || !registered_) return false;
  // Without this test a lost connected body would read as null and the joint would be pinned to
  // the world instead.
  if (hadConnected_ && !connected_.get()) return false;  // the world sweeps it
  Rigidbody2D* own = attachedRigidbody();
  if (!own) {
    // Warns only while dirty_ is set, so further tries stay quiet until the next Rebuild or
    // OnEnable.
    if (dirty_) Log::Warn("Joint2D on '", gameObject()->name, "' needs a Rigidbody2D on its object");
    dirty_ = false;
    return false;
  }
  own->EnsureBody();
  Rigidbody2D* cb = connected_.get();
  if (cb) cb->EnsureBody();
  if (!own->body_ || (cb && !cb->body_)) return false;
  if (cb == own) {
    Log::Error("Joint2D on '", gameObject()->name, "' is connected to its own body");
    dirty_ = false;
    return false;
  }
  // Joints are made from the bodies' poses: bring them to their transforms first.
  w->SyncBody(own);
  if (cb) w->SyncBody(cb);
  if (joint_) Destroy2D();
  // With no connected body, the world's anchor body takes the second place, since a Box2D joint
  // needs two.
  joint_ = Create(w->world(), own->body_, cb ? cb->body_ : w->anchorBody());
  dirty_ = false;
  if (!joint_) return false;
  // Lets code holding only the b2Joint find its component.
  joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  ownBody_ = own;
  connectedBodyAtCreate_ = cb;
  AfterCreate();
  return true;
}

void AnchoredJoint2D::SetAnchor(Vec2 a) {
  if (!Check(a, "anchor")) return;
  anchor_ = a;
  Rebuild();
}
void AnchoredJoint2D::SetConnectedAnchor(Vec2 a) {
  if (!Check(a, "connected anchor")) return;
  connectedAnchor_ = a;
  // Left on, auto-configuration would overwrite the given point at the next creation.
  autoAnchor_ = false;
  Rebuild();
}
void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool a) {
  if (a == autoAnchor_) return;
  autoAnchor_ = a;
  Rebuild();
}

void AnchoredJoint2D::WorldAnchors(Vec2& own, Vec2& other) {
  own = transform()->TransformPoint(anchor_);
  Rigidbody2D* cb = connectedBody();
  // Auto mode stores the result, so connectedAnchor() reports the point used. Without a connected
  // body it is a world point and needs no transform.
  if (autoAnchor_) connectedAnchor_ = cb ? cb->transform()->InverseTransformPoint(own) : own;
  other = cb ? cb->transform()->TransformPoint(connectedAnchor_) : connectedAnchor_;
}

void LengthJoint2D::SetDistance(float d) {
  if (!Check(d, "distance")) return;
  distance_ = std::max(0.f, d);
  autoDistance_ = false;
  Rebuild();
}
void LengthJoint2D::SetAutoConfigureDistance(bool a) {
  autoDistance_ = a;
  Rebuild();
}

void LengthJoint2D::FillLengthDef(b2DistanceJointDef& d, b2Body* own, b2Body* other) {
  Vec2 wa, wb;
  WorldAnchors(wa, wb);
  // Measured after WorldAnchors: anchors at (0,0) and (3,4) store a distance of 5.
  if (autoDistance_) distance_ = Vec2::Distance(wa, wb);
  SetBodiesAt(d, own, wa, other, wb);
  // A zero distance is kept in the field, but Box2D gets at least its linear slop as length.
  d.length = std::max(distance_, b2_linearSlop);
  d.collideConnected = enableCollision();
}

}  // namespace eng
