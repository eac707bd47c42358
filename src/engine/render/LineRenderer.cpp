/*
 * Turns a list of points into one polyline call on the render backend. WorldPoints brings the
 * points into world space, and DrawStrip, which needs no LineRenderer, maps them to pixels and
 * spreads width and colour over them. Fewer than two points draw nothing and give empty bounds.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

namespace eng {

void LineRenderer::SetPositionCount(int n) {
  // A negative count becomes zero; cast to size_t it would ask for a huge list.
  n = std::max(0, n);
  Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
  positions_.resize(static_cast<size_t>(n), fill);
}

void LineRenderer::SetPosition(int i, Vec3 p) {
  if (i < 0 || i >= positionCount()) return;
  positions_[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
  if (i < 0 || i >= positionCount()) return {};
  return positions_[static_cast<size_t>(i)];
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(positions_.size());
  for (const Vec3& p : positions_) out.push_back(useWorldSpace ? Vec2(p) : transform()->TransformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  Bounds b = Bounds::Empty();
  if (positions_.size() < 2) return b;
  for (const Vec3& p : positions_) b.Encapsulate(useWorldSpace ? Vec2(p) : transform()->TransformPoint(p));
  // The points alone have no thickness, and DrawPolyline can push a mitred corner as far as one
  // full width from its point.
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

void DrawStrip(RenderBackend& backend, const Camera& cam, const std::vector<Vec2>& world, float startWidth,
               float endWidth, Color startColor, Color endColor, bool loop) {
  size_t n = world.size();
  if (n < 2) return;
  WorldToScreenMap m = cam.worldToScreen();
  std::vector<Vec2> pts(n);
  std::vector<float> widths(n);
  std::vector<Color> colors(n);
  for (size_t i = 0; i < n; ++i) {
    // Spread by index, not by distance: of five points the third gets t = 0.5 however they are
    // spaced. The early return for n < 2 keeps the divisor above zero.
    float t = float(i) / float(n - 1);
    pts[i] = m.Apply(world[i]);
    widths[i] = (startWidth + (endWidth - startWidth) * t) * m.pixelsPerUnit;
    colors[i] = Color::Lerp(startColor, endColor, t);
  }
  backend.DrawPolyline(pts, widths, colors, loop);
}

void LineRenderer::Draw(RenderBackend& backend, const Camera& cam) const {
  DrawStrip(backend, cam, WorldPoints(), startWidth, endWidth, startColor, endColor, loop);
}

}  // namespace eng
