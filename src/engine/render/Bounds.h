#pragma once
#include <algorithm>

#include "engine/math/Vec.h"

namespace eng {

/// Axis-aligned box in world units (or pixels, where said).
struct Bounds {
  Vec2 min{}, max{};
  constexpr Bounds() = default;
  constexpr Bounds(Vec2 mn, Vec2 mx) : min(mn), max(mx) {}
  static constexpr Bounds FromCenterSize(Vec2 c, Vec2 s) { return {c - s * 0.5f, c + s * 0.5f}; }
  /// An empty box that the first Encapsulate turns into that point.
  static constexpr Bounds Empty() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }

  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 extents() const { return (max - min) * 0.5f; }
  constexpr bool empty() const { return min.x > max.x || min.y > max.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// Touching edges count as overlap.
  constexpr bool Intersects(const Bounds& o) const {
    return !empty() && !o.empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  void Encapsulate(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  void Encapsulate(const Bounds& b) {
    if (b.empty()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
  }
  void Expand(float amount) {
    min -= Vec2{amount, amount} * 0.5f;
    max += Vec2{amount, amount} * 0.5f;
  }
};

}  // namespace eng

namespace eng {

/// A rectangle by its lower-left corner and size (screen pixels with y up, unless said).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
