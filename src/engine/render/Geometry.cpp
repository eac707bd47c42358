/*
 * Makes outlines and splits polygons into triangles, all as plain point lists. Results are added
 * to the end of the caller's vector, which is not cleared first. Triangulate hands convex input to
 * Fan and clips ears off the rest, using SignedArea2 to get the winding that InTriangle relies on.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng::geom {

int CircleSegments(float pixelRadius) {
  // Written as a negation so that NaN also gets 8 segments. Other radii get about one segment per
  // 6 pixels of circumference: 30 gives 188 / 6 = 31, while 10 gives 10, raised to 12.
  if (!(pixelRadius > 0)) return 8;
  int n = static_cast<int>(2 * Mathf::PI * pixelRadius / 6.f);
  return std::clamp(n, 12, 96);
}

void EllipseOutline(Vec2 c, Vec2 r, int segments, std::vector<Vec2>& out) {
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) {
    float a = 2 * Mathf::PI * float(i) / float(segments);
    out.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
  }
}

void CapsuleOutline(Vec2 c, Vec2 size, int seg, std::vector<Vec2>& out) {
  seg = std::max(seg, 2);
  bool vertical = size.y >= size.x;
  float radius = (vertical ? size.x : size.y) * 0.5f;
  float half = std::max(0.f, (vertical ? size.y : size.x) * 0.5f - radius);
  // Two half circles joined by straight sides.
  for (int end = 0; end < 2; ++end) {
    Vec2 axis = vertical ? Vec2{0, end == 0 ? half : -half} : Vec2{end == 0 ? half : -half, 0};
    // Size (2, 6) about the origin has radius 1 and half 2: one arc runs from (1, 2) over (0, 3)
    // to (-1, 2), the other from (-1, -2) under (0, -3) to (1, -2).
    float start = vertical ? (end == 0 ? 0.f : Mathf::PI) : (end == 0 ? -Mathf::PI / 2 : Mathf::PI / 2);
    for (int i = 0; i <= seg; ++i) {
      float a = start + Mathf::PI * float(i) / float(seg);
      out.push_back({c.x + axis.x + radius * std::cos(a), c.y + axis.y + radius * std::sin(a)});
    }
  }
}

// Twice the area, positive for counter-clockwise points with y up; an empty list gives 0.
float SignedArea2(const std::vector<Vec2>& p) {
  float s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) s += Vec2::Cross(p[i], p[(i + 1) % n]);
  return s;
}

bool IsConvex(const std::vector<Vec2>& p) {
  size_t n = p.size();
  if (n < 4) return true;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Vec2::Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
    // Points in a line have no turn direction, so they must not set or contradict the sign.
    if (std::fabs(c) < 1e-12f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign && s != sign) return false;
    sign = s;
  }
  return true;
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
static bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

static void Fan(const std::vector<Vec2>& p, std::vector<Vec2>& tris) {
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    tris.push_back(p[0]);
    tris.push_back(p[i]);
    tris.push_back(p[i + 1]);
  }
}

void Triangulate(const std::vector<Vec2>& poly, std::vector<Vec2>& tris) {
  if (poly.size() < 3) return;
  if (IsConvex(poly)) return Fan(poly, tris);
  std::vector<Vec2> p = poly;
  // The tests below read a positive cross product as a convex corner, which holds only for
  // counter-clockwise points.
  if (SignedArea2(p) < 0) std::reverse(p.begin(), p.end());
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      Vec2 a = p[ia], b = p[ib], c = p[ic];
      if (Vec2::Cross(b - a, c - b) <= 0) continue;  // reflex
      bool empty = true;
      for (size_t j : idx)
        if (j != ia && j != ib && j != ic && InTriangle(p[j], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      // For (0,0), (4,0), (1,1), (0,4) the corner at (0,0) is refused because (1,1) lies inside;
      // the one at (4,0) is clipped, leaving a single triangle.
      tris.push_back(a);
      tris.push_back(b);
      tris.push_back(c);
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Self-crossing or degenerate: draw what is left as a fan rather than nothing.
      std::vector<Vec2> rest;
      for (size_t j : idx) rest.push_back(p[j]);
      return Fan(rest, tris);
    }
  }
  if (idx.size() == 3) {
    tris.push_back(p[idx[0]]);
    tris.push_back(p[idx[1]]);
    tris.push_back(p[idx[2]]);
  }
}

}  // namespace eng::geom
