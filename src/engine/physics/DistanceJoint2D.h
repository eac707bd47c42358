#pragma once
#include "engine/physics/Joint2D.h"

namespace eng {

/// Holds the anchors `distance` apart; with maxDistanceOnly it is a rope (only the maximum);
/// with SetLimits the distance may range over [min, max].
class DistanceJoint2D : public LengthJoint2D {
 public:
  bool maxDistanceOnly() const { return maxOnly_; }
  void SetMaxDistanceOnly(bool m);
  /// Range of allowed distances (world units); overrides distance/maxDistanceOnly while on.
  bool useLimits() const { return useLimits_; }
  float minDistance() const { return min_; }
  float maxDistance() const { return max_; }
  void SetLimits(float minDistance, float maxDistance);
  void ClearLimits();
  /// Current distance between the anchors.
  float currentDistance() const;

 protected:
  b2Joint* Create(b2World& w, b2Body* own, b2Body* other) override;

 private:
  float min_ = 0, max_ = 1;
  bool maxOnly_ = false;
  bool useLimits_ = false;
};

}  // namespace eng
