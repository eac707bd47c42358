/*
 * Implements the vector angle and length helpers and the spring smoothing, whose vector overloads
 * run the scalar version on each axis.
 */
#include "engine/math/Mathf.h"

namespace eng {

float Vec2::Angle(Vec2 a, Vec2 b) {
  float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  // A zero-length vector has no direction; 0 is returned before the division.
  if (d < 1e-15f) return 0.f;
  // Rounding can push the ratio just past 1, where acos returns NaN.
  float c = Mathf::Clamp(Dot(a, b) / d, -1.f, 1.f);
  return std::acos(c) * Mathf::Rad2Deg;
}
float Vec2::SignedAngle(Vec2 a, Vec2 b) {
  return Angle(a, b) * (Cross(a, b) < 0 ? -1.f : 1.f);
}
Vec2 Vec2::ClampMagnitude(Vec2 v, float maxLen) {
  float sq = v.sqrMagnitude();
  if (sq > maxLen * maxLen) return v.normalized() * maxLen;
  return v;
}
Vec2 Vec2::MoveTowards(Vec2 cur, Vec2 target, float maxDelta) {
  Vec2 d = target - cur;
  float m = d.magnitude();
  // The zero test matters when maxDelta is negative and the points coincide: it prevents dividing
  // by zero.
  if (m <= maxDelta || m == 0.f) return target;
  return cur + d / m * maxDelta;
}

namespace Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of e^-x, cheaper than calling exp.
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; the working target is then moved to match, and the
  // true one stays in original.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Do not overshoot the original target.
  if ((original - current > 0.f) == (out > original)) {
    // Landing on the target also brings the velocity to 0, as out now equals original.
    out = original;
    velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.f;
  }
  return out;
}
// maxSpeed applies to each axis separately, so a diagonal move can be about 1.41 times faster.
Vec2 SmoothDamp(Vec2 c, Vec2 t, Vec2& v, float st, float dt, float ms) {
  return {SmoothDamp(c.x, t.x, v.x, st, dt, ms), SmoothDamp(c.y, t.y, v.y, st, dt, ms)};
}
Vec3 SmoothDamp(Vec3 c, Vec3 t, Vec3& v, float st, float dt, float ms) {
  return {SmoothDamp(c.x, t.x, v.x, st, dt, ms), SmoothDamp(c.y, t.y, v.y, st, dt, ms),
          SmoothDamp(c.z, t.z, v.z, st, dt, ms)};
}

}  // namespace Mathf
}  // namespace eng
