#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// Circle; the radius scales with the larger absolute axis of the object's scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void Build(ColliderBuilder& b) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
