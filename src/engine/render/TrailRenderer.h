#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Leaves a fading strip behind its moving object. Points are added as the object moves by
/// `minVertexDistance` and dropped `time` game seconds later; updated once per frame.
class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;  // seconds a point lives
  float startWidth = 0.2f, endWidth = 0.f;  // head to tail, world units
  Color startColor = Color::white(), endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  /// When false no new points are added; the existing ones still age out.
  bool emitting = true;

  /// Forgets every point (e.g. after a teleport).
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void Simulate(double now, float dt) override;
  /// Head (the object) first, then older points.
  std::vector<Vec2> WorldPoints() const;
  Bounds bounds() const override;
  void Draw(RenderBackend& backend, const Camera& cam) const override;

 private:
  struct Point {
    Vec2 pos;
    double born;
  };
  // Oldest first, newest at the back: a vector keeps its room, so a trail that keeps moving
  // allocates nothing once it has its length.
  std::vector<Point> points_;
};

}  // namespace eng
