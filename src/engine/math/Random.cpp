/*
 * Advances a 64-bit state and turns each old value into 32 output bits. Integers, floats and disc
 * points all draw from NextU32. A replay therefore needs the same seed and the same order of
 * calls.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace eng {

void Random::InitState(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0xda3e39cb94b95bdbULL;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // Masking makes the left shift 0 instead of an undefined 32 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = (0x100000000ULL / span) * span;
  uint64_t r;
  // For a span of 3, limit is 4294967295, so just the top draw is retried.
  do { r = NextU32(); } while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 bits over [0, 2^24] inclusive, so 1.0 can come out.
  uint32_t r = NextU32() % (1u << 24 | 1u);
  return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Random::Range(float a, float b) {
  float v = a + (b - a) * value();
  if (a <= b) return v < a ? a : (v > b ? b : v);
  return v < b ? b : (v > a ? a : v);
}

Vec2 Random::insideUnitCircle() {
  float ang = value() * 6.28318530718f;
  // The square root makes up for the larger area of outer rings.
  float r = std::sqrt(value());
  return {std::cos(ang) * r, std::sin(ang) * r};
}

Random& Random::Global() {
  static Random g;
  return g;
}

}  // namespace eng
