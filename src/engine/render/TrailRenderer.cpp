/*
 * Keeps points in order of birth: Simulate drops the expired ones, then may append the current
 * position. WorldPoints and bounds add the live head without storing it, so the strip reaches the
 * object between stored points.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace eng {

constexpr size_t kFullTrailPoints = 64;  // a point a frame for a second

void TrailRenderer::Simulate(double now, float) {
  // The first point young enough ends the expired run: with time 0.5 and now 10, one born at 9.4
  // goes and one born at 9.6 stays.
  auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time; });
  points_.erase(points_.begin(), alive);
  if (!emitting || !isActiveAndEnabled()) return;
  Vec2 pos = transform()->position();
  // A stored NaN would fail the distance test below, and nothing more would be added until it
  // expired.
  if (!IsFinite(pos)) return;
  if (points_.empty() || Vec2::Distance(points_.back().pos, pos) >= minVertexDistance) {
    // Room for a full trail at once rather than growing to it a doubling at a time.
    if (points_.capacity() == 0) points_.reserve(kFullTrailPoints);
    points_.push_back({pos, now});
  }
}

std::vector<Vec2> TrailRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(points_.size() + 1);
  Vec2 head = transform()->position();
  if (emitting && (points_.empty() || !(points_.back().pos == head))) out.push_back(head);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) out.push_back(it->pos);
  return out;
}

Bounds TrailRenderer::bounds() const {
  Bounds b = Bounds::Empty();
  if (points_.empty()) return b;
  Vec2 head = transform()->position();
  if (emitting && !(points_.back().pos == head)) b.Encapsulate(head);
  for (const Point& p : points_) b.Encapsulate(p.pos);
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

void TrailRenderer::Draw(RenderBackend& backend, const Camera& cam) const {
  DrawStrip(backend, cam, WorldPoints(), startWidth, endWidth, startColor, endColor, false);
}

}  // namespace eng
