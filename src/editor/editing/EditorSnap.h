#pragma once
// The editor's rounding: to an integer first (halves to even), then to the grid.
#include <cmath>

namespace game::EditorSnap {

/// Nearest integer, halves to the even one; a value that is not finite gives 0.
inline float R(float v) {
  if (!std::isfinite(v)) return 0;
  return std::nearbyint(v);  // the default rounding mode rounds halves to even
}
/// The placement grid.
inline float Grid25(float v) { return 2.5f * R(R(v) / 2.5f); }
/// The grid a moved selection lands on.
inline float Grid125(float v) { return 1.25f * R(R(v) / 1.25f); }

}  // namespace game::EditorSnap
