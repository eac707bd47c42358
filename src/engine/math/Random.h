#pragma once
#include <cstdint>

#include "engine/math/Vec.h"

namespace eng {

/// One seedable generator per run (PCG32), so the same seed replays the same match.
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { InitState(seed); }
  void InitState(uint64_t seed);
  uint32_t NextU32();
  /// Integer in [a, b): b is excluded. Returns a when b <= a.
  int Range(int a, int b);
  /// Float in [a, b]: both ends included.
  float Range(float a, float b);
  /// Float in [0, 1], both ends included.
  float value();
  /// A point inside the unit disc, uniformly.
  Vec2 insideUnitCircle();
  uint64_t state() const { return state_; }

  /// The run's shared generator (the game's `Random.Range` etc.).
  static Random& Global();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace eng
