#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

/// Simple polygon (convex or not) in local space, offset added. Concave or large outlines
/// are split into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> pts);

 protected:
  void Build(ColliderBuilder& b) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
