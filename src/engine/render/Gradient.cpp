/*
 * Evaluates a colour gradient from two independent key lists, one for RGB and one for alpha.
 * SetKeys sorts both lists by time, and Blend relies on that order as it walks a list to find the
 * two keys around the requested time. Evaluate runs Blend once per list and joins the results.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {

Gradient Gradient::TwoColor(Color a, Color b) {
  return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  colors_ = std::move(colors);
  alphas_ = std::move(alphas);
  // Stable, so keys sharing a time keep the caller's order and form a hard step: the first ends
  // the blend before it, the last starts the blend after it.
  std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

template <typename K, typename V, typename Get>
static V Blend(const std::vector<K>& keys, float t, V fallback, Get get) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives u = 0.1 / 0.4 = 0.25.
      float u = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
      V a = get(keys[i - 1]), b = get(keys[i]);
      return a + (b - a) * u;
    }
  }
  // Reached past the last key, and also for a NaN t, which fails the comparisons above.
  return get(keys.back());
}

Color Gradient::Evaluate(float t) const {
  struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  };
  Rgb c = Blend(colors_, t, Rgb{1, 1, 1}, [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
  float a = Blend(alphas_, t, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {c.r, c.g, c.b, a};
}

}  // namespace eng
