#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Spring between the anchors, rest length `distance`; frequency in Hz (0 = rigid).
class SpringJoint2D : public AnchoredJoint2D {
 public:
  float distance() const { return distance_; }
  void SetDistance(float d);
  bool autoConfigureDistance() const { return autoDistance_; }
  void SetAutoConfigureDistance(bool a);
  float frequency() const { return frequency_; }
  void SetFrequency(float hz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float d);

 protected:
  b2Joint* Create(b2World& w, b2Body* own, b2Body* other) override;

 private:
  float distance_ = 1;
  float frequency_ = 1;
  float dampingRatio_ = 0;
  bool autoDistance_ = true;
};

}  // namespace eng
