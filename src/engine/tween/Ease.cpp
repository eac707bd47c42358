/*
 * Maps linear progress to eased progress with one closed formula per curve, keeping no state. The
 * InOut curves switch formula at t = 0.5, where both halves meet at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
}  // namespace

float Evaluate(Ease ease, float t) {
  // The circ curves need this clamp: t = 1.2 would make InCirc take the root of -0.44.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    // u runs from -1 to 0. At t = 0.5 the result is about 1.088, already past the target.
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - std::pow(2 * t, 2.f))) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
  }
  // Reached only when ease holds no listed enumerator.
  return t;
}

}  // namespace eng
