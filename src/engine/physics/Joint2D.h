#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Joint;
class b2World;
struct b2DistanceJointDef;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the joints. Joins the Rigidbody2D on this object to `connectedBody`, or to the
/// world when that is null. Lives while the component is enabled and its object active. When
/// either body is destroyed the joint component is destroyed with it (a Ref to it reads null).
class Joint2D : public Component {
 public:
  Joint2D();
  ~Joint2D() override;

  /// The body on this object.
  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  /// Reconnecting recreates the joint.
  void SetConnectedBody(Rigidbody2D* rb);
  /// Let the two joined bodies collide with each other (default false).
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool e);
  /// True while the Box2D joint exists (enabled, active, both bodies simulated or not).
  bool inWorld() const { return joint_ != nullptr; }
  /// World-space reaction force of the last step, N.
  Vec2 reactionForce() const;
  float reactionTorque() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  b2Joint* joint() const { return joint_; }

 protected:
  /// Builds the Box2D joint between `own` (bodyA) and `other` (connected body or the world).
  virtual b2Joint* Create(b2World& w, b2Body* own, b2Body* other) = 0;
  /// Recreates the joint now when it is live (anchors or bodies changed).
  void Rebuild();
  /// Called right after creation, to push limits/motor/target into the new joint.
  virtual void AfterCreate() {}
  bool Check(float v, const char* what) const;
  bool Check(Vec2 v, const char* what) const;
  /// Stores max(0, v) in `field` and recreates the joint; a non-finite v is logged and ignored.
  void SetNonNegative(float& field, float v, const char* what);

 private:
  friend class PhysicsWorld;
  void Destroy2D();
  bool TryCreate();

  Ref<Rigidbody2D> connected_;
  Rigidbody2D* ownBody_ = nullptr;       // bodies the joint was made with
  Rigidbody2D* connectedBodyAtCreate_ = nullptr;
  b2Joint* joint_ = nullptr;
  bool enableCollision_ = false;
  bool hadConnected_ = false;  // a connected body was set: its loss kills the joint
  bool dirty_ = true;
  bool registered_ = false;
};

/// Joint with an anchor on each side (Box2D local anchors).
class AnchoredJoint2D : public Joint2D {
 public:
  /// Point in this object's local space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  /// Point in the connected body's local space, or a world point when connected to the world.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 a);
  /// When on (default), the connected anchor is placed on the anchor at each creation.
  bool autoConfigureConnectedAnchor() const { return autoAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool a);

 protected:
  /// Resolves both anchors to world points (and the connected anchor if auto-configured).
  void WorldAnchors(Vec2& own, Vec2& other);

 private:
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoAnchor_ = true;
};

/// Anchored joint made of a Box2D distance joint, with a rest length between the anchors.
class LengthJoint2D : public AnchoredJoint2D {
 public:
  float distance() const { return distance_; }
  void SetDistance(float d);
  /// When on (default), distance is measured between the anchors at creation.
  bool autoConfigureDistance() const { return autoDistance_; }
  void SetAutoConfigureDistance(bool a);

 protected:
  /// Fills bodies, anchors, length (measured first if auto-configured) and collideConnected.
  void FillLengthDef(b2DistanceJointDef& d, b2Body* own, b2Body* other);

 private:
  float distance_ = 1;
  bool autoDistance_ = true;
};

}  // namespace eng
