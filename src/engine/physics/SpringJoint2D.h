#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Spring between the anchors, rest length `distance`; frequency in Hz (0 = rigid).
class SpringJoint2D : public LengthJoint2D {
 public:
  float frequency() const { return frequency_; }
  void SetFrequency(float hz) { SetNonNegative(frequency_, hz, "frequency"); }
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float d) { SetNonNegative(dampingRatio_, d, "damping ratio"); }

 protected:
  b2Joint* Create(b2World& w, b2Body* own, b2Body* other) override;

 private:
  float frequency_ = 1;
  float dampingRatio_ = 0;
};

}  // namespace eng
