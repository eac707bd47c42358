/*
 * Builds keyed curves and evaluates them by finding the two keys around a time and blending their
 * values and tangents, which relies on the keys being in time order.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace eng {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Both tangents equal the slope, which makes the cubic a straight line; equal times give 0
  // instead of a division by zero.
  float s = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, s, s}, {t1, v1, s, s}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
  // A key with an equal time goes in before the existing one.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                             [](const Keyframe& a, float t) { return a.time < t; });
  keys_.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.f;
  // These end checks leave the search below a key on each side of t.
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are value per unit of time, so dt scales them to the segment. EaseInOut from (0, 0)
  // to (1, 1) at 0.25 gives 0.15625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace eng
