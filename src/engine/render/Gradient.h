#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace eng {

struct GradientColorKey {
  Color color;  // alpha ignored
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

/// Colour over a 0..1 parameter: colour keys and alpha keys blended linearly, held outside them.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
  }
  /// From `a` at 0 to `b` at 1, alpha included.
  static Gradient TwoColor(Color a, Color b);
  /// Keys are sorted by time here.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
  /// White, opaque when it has no keys.
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colors_;
  std::vector<GradientAlphaKey> alphas_;
};

}  // namespace eng
