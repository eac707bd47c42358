#pragma once
#include <cstddef>
#include <vector>

namespace eng {

/// A curve of keys with tangents, evaluated with cubic Hermite segments; clamped outside its keys.
struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  /// Straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  float Evaluate(float t) const;
  void AddKey(Keyframe k);
  /// Changes the value of key `i` (ignored when out of range).
  void SetValue(size_t i, float value) {
    if (i < keys_.size()) keys_[i].value = value;
  }
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
