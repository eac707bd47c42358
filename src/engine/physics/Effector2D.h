#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

/// Base of the effectors: before each step, pushes the dynamic bodies whose colliders overlap
/// (as of the last step) a trigger collider on this object, once per body, when the other
/// collider's layer is in colliderMask. Works while enabled and active.
class Effector2D : public Component {
 public:
  uint32_t colliderMask() const { return colliderMask_; }
  void SetColliderMask(uint32_t m) { colliderMask_ = m; }
  bool useColliderMask() const { return useMask_; }
  void SetUseColliderMask(bool u) { useMask_ = u; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  friend class PhysicsWorld;
  /// `own` is this object's trigger, `other` the overlapping collider on `rb`.
  virtual void Apply(Rigidbody2D& rb, const Collider2D& own, const Collider2D& other) = 0;

 private:
  uint32_t colliderMask_ = 0xFFFFFFFFu;
  bool useMask_ = true;
  bool registered_ = false;
};

/// Radial push (positive magnitude) or pull (negative) from the source towards each target.
class PointEffector2D : public Effector2D {
 public:
  /// Newtons; negative attracts.
  float forceMagnitude = 0;
  /// A random amount in [-forceVariation, +forceVariation] added each step.
  float forceVariation = 0;
  /// Multiplies the distance used by the inverse modes.
  float distanceScale = 1;
  /// Extra linear and angular drag on bodies inside.
  float drag = 0;
  float angularDrag = 0;
  EffectorSelection2D forceSource = EffectorSelection2D::Collider;
  EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;
  /// Inverse modes divide by max(distance * distanceScale, 0.01).
  EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;

  void SetForceMagnitude(float f) { forceMagnitude = f; }

 protected:
  void Apply(Rigidbody2D& rb, const Collider2D& own, const Collider2D& other) override;
};

/// Pushes along one direction: forceAngle degrees, in world axes or (default) the effector
/// object's rotation added.
class AreaEffector2D : public Effector2D {
 public:
  float forceAngle = 0;
  bool useGlobalAngle = false;
  /// Newtons.
  float forceMagnitude = 0;
  float forceVariation = 0;
  float drag = 0;
  float angularDrag = 0;
  EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;

  void SetForceMagnitude(float f) { forceMagnitude = f; }

 protected:
  void Apply(Rigidbody2D& rb, const Collider2D& own, const Collider2D& other) override;
};

}  // namespace eng
