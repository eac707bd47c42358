#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Pulls the body's anchor towards a world target with a soft spring (Box2D mouse joint).
/// The connected body is ignored.
class TargetJoint2D : public Joint2D {
 public:
  /// Point in this object's local space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  /// World point; changes apply at once without recreating.
  Vec2 target() const { return target_; }
  void SetTarget(Vec2 t);
  /// Newtons.
  float maxForce() const { return maxForce_; }
  void SetMaxForce(float f);
  float frequency() const { return frequency_; }
  void SetFrequency(float hz) { SetNonNegative(frequency_, hz, "frequency"); }
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float d) { SetNonNegative(dampingRatio_, d, "damping ratio"); }

 protected:
  b2Joint* Create(b2World& w, b2Body* own, b2Body* other) override;

 private:
  Vec2 anchor_;
  Vec2 target_;
  float maxForce_ = 1000;
  float frequency_ = 5;
  float dampingRatio_ = 1;
  bool targetSet_ = false;
};

}  // namespace eng
