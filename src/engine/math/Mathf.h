/*
 * Supplies scalar helpers for clamping, interpolation, angles in degrees, tolerant comparison and
 * integer arithmetic that stops at the range ends. The angle functions build on Repeat, which
 * brings negative input into range as well. The smoothing functions keep their state in the
 * caller's velocity, so the same variable must be passed on every call.
 */
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Vec.h"

namespace eng::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The smallest normal float, far too small to serve as a tolerance near 1; Approximately uses its
// own.
inline constexpr float Epsilon = 1.17549435e-38f;

// NaN fails both comparisons and is returned unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works with reversed ends too: from 10 to 0, the value 2.5 gives 0.75. Equal ends give 0 instead
// of a division by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// Zero counts as positive.
inline float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Returns the target itself when it is within reach, so a repeated call settles there instead of
  // oscillating around it.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + Sign(target - cur) * maxDelta;
}
/// t wrapped into [0, length).
inline float Repeat(float t, float length) {
  // floor rounds down for negatives too, so -30 with length 360 becomes 330; the clamp catches
  // rounding error. The length must not be zero.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
// Folds a sawtooth of twice the length into a triangle: t 3 with length 2 gives 1.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  return length - std::fabs(t - length);
}
/// Shortest difference between two angles, degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  // From 350 to 10 the raw difference of -340 wraps to 20, the short way round.
  float d = Repeat(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}
/// Angle wrapped to (-180, 180].
inline float WrapAngle(float a) {
  float d = Repeat(a, 360.f);
  return d > 180.f ? d - 360.f : d;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }
inline bool Approximately(float a, float b) {
  // The tolerance is relative above magnitude 1 and a fixed 1e-6 below it; near 1000 it is about
  // 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
/// Integer arithmetic held at the ends of the int range instead of overflowing (counters,
/// balances and the like, which must never wrap round).
inline int Saturated(long long v) {
  return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : static_cast<int>(v));
}
// One operand is widened first, because the sum in int could overflow before Saturated sees it.
inline int AddSaturated(int a, int b) { return Saturated(static_cast<long long>(a) + b); }
inline int SubSaturated(int a, int b) { return Saturated(static_cast<long long>(a) - b); }
inline int MulSaturated(int a, int b) { return Saturated(static_cast<long long>(a) * b); }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
// Unlike a plain cast, which truncates towards zero, this takes -1.5 to -2.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

/// Critically damped spring towards target; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

}  // namespace eng::Mathf
