#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// Box of `size` (local units, before scale) centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  /// Rounds the corners (world units), Box2D polygon radius.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

 protected:
  void Build(ColliderBuilder& b) const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace eng
