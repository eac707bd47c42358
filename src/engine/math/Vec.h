/*
 * Supplies the 2D and 3D arithmetic that offsets, positions and collider outlines are written in.
 * The binary operators work component by component and return new values, while the compound forms
 * and Normalize change the object in place. Lengths build on one another: Distance and normalized
 * go through magnitude. Vec2 and Vec3 convert into each other without a cast, so passing a Vec3
 * where a Vec2 is expected silently loses z.
 */
#pragma once
#include <cmath>

namespace eng {

/// 2D vector in world units. Normalising a vector shorter than 1e-5 gives zero.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison without tolerance: 0 equals -0, but a vector holding NaN is not equal even to
  // itself.
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vec2 normalized() const {
    float m = magnitude();
    // A NaN length fails the comparison too, so the result is then zero rather than NaN.
    return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
  }
  void Normalize() { *this = normalized(); }

  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 up() { return {0, 1}; }
  static constexpr Vec2 down() { return {0, -1}; }
  static constexpr Vec2 left() { return {-1, 0}; }
  static constexpr Vec2 right() { return {1, 0}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise of a: right by up gives 1*1 - 0*0 = 1, and the swapped
  // order gives -1.
  static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    // Clamping keeps the result between a and b: t = 1.5 gives b, up to rounding, not a point
    // beyond it.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  /// Unsigned angle between two vectors, degrees.
  static float Angle(Vec2 a, Vec2 b);
  /// Signed angle from a to b, degrees, counter-clockwise positive.
  static float SignedAngle(Vec2 a, Vec2 b);
  static Vec2 ClampMagnitude(Vec2 v, float maxLen);
  static Vec2 MoveTowards(Vec2 cur, Vec2 target, float maxDelta);
  static Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
  /// `v` turned counter-clockwise by `deg` degrees.
  static Vec2 Rotate(Vec2 v, float deg) {
    float r = deg * 0.0174532925f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
  }
  // The normal must have length 1. With dir (1, -1) and normal (0, 1) the dot product is -1, so
  // twice the normal is added and the result is (1, 1).
  static Vec2 Reflect(Vec2 dir, Vec2 normal) { return dir - normal * (2 * Dot(dir, normal)); }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// 3D vector; z orders drawing and appears in a few formulas.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // A Vec3 that passes through Vec2 and back returns with z = 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr operator Vec2() const { return {x, y}; }
  constexpr Vec2 xy() const { return {x, y}; }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// One infinite or NaN component is enough to fail; collider setters use this to refuse a value
// before storing it.
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace eng
