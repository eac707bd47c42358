#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Weld: keeps the two bodies at their pose of creation. frequency 0 is rigid.
class FixedJoint2D : public AnchoredJoint2D {
 public:
  float frequency() const { return frequency_; }
  void SetFrequency(float hz) { SetNonNegative(frequency_, hz, "frequency"); }
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float d) { SetNonNegative(dampingRatio_, d, "damping ratio"); }
  float referenceAngle() const { return referenceAngle_; }

 protected:
  b2Joint* Create(b2World& w, b2Body* own, b2Body* other) override;

 private:
  float frequency_ = 0;
  float dampingRatio_ = 0;
  float referenceAngle_ = 0;
};

}  // namespace eng
