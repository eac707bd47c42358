#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

/// A strip through a list of points. Width and colour go from start to end along the points.
class LineRenderer : public Renderer {
 public:
  /// World points when `useWorldSpace`, else local to the object's transform.
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor = Color::white(), endColor = Color::white();
  /// Joins the last point back to the first.
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Grows with copies of the last point (or the origin), or drops points from the end.
  void SetPositionCount(int n);
  /// Out-of-range indices are ignored.
  void SetPosition(int i, Vec3 p);
  Vec3 GetPosition(int i) const;
  void SetPositions(const std::vector<Vec3>& pts) { positions_ = pts; }
  const std::vector<Vec3>& positions() const { return positions_; }
  void SetWidth(float w) { startWidth = endWidth = w; }

  /// The points in world units.
  std::vector<Vec2> WorldPoints() const;
  Bounds bounds() const override;
  void Draw(RenderBackend& backend, const Camera& cam) const override;

 private:
  std::vector<Vec3> positions_;
};

/// Draws a strip through world points with widths and colours lerped from start to end.
void DrawStrip(RenderBackend& backend, const Camera& cam, const std::vector<Vec2>& worldPts, float startWidth,
               float endWidth, Color startColor, Color endColor, bool loop);

}  // namespace eng
