#pragma once
// Small components of the editor's screens: the safe-area fitter, a fading cover and a fading
// label.
#include "engine/math/Curve.h"
#include "match/common/GameCommon.h"

namespace eng {
class Image;
class TextMesh;
}  // namespace eng

namespace game {

/// Fits its own interface rectangle to the screen's safe area (notches, rounded corners).
class SafeAreaFitter : public Component {
 public:
  void Awake() override;
};

/// A screen cover whose alpha follows `curve` over its physics steps; hides its object at the end.
class cacheMp : public Component {
 public:
  AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 0);
  float inv = 0;
  Image* tr = nullptr;
  void OnEnable() override { inv = 0; }
  void OnDisable() override { inv = 0; }
  void FixedUpdate() override;
};

/// A world label whose alpha follows `curve`; it never stops by itself.
class textMpDisap : public Component {
 public:
  TextMesh* tx = nullptr;
  AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 0);
  float inv = 0;
  void FixedUpdate() override;
};

}  // namespace game
