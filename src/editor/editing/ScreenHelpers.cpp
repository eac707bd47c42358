/*
 * Fits a rectangle to the safe area once, on waking, and runs two alpha fades whose counters
 * advance by a fixed amount per physics step.
 */
#include "editor/editing/ScreenHelpers.h"

#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
constexpr float kCoverStep = 0.02f;
constexpr float kCoverEnd = 0.99f;
constexpr float kLabelStep = 0.005f;
}  // namespace

void SafeAreaFitter::Awake() {
  auto* rt = RectTransform::Of(gameObject());
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (!rt || w <= 0 || h <= 0) return;
  const ScreenRect a = Platform::SafeArea();
  // Anchors are fractions of the screen: a left inset of 100 on a width of 2000 gives 0.05.
  rt->SetAnchors(Vec2{a.x / w, a.y / h}, Vec2{(a.x + a.width) / w, (a.y + a.height) / h});
  rt->sizeDelta = {0, 0};
  rt->SetAnchoredPosition({0, 0});
}

void cacheMp::FixedUpdate() {
  inv += kCoverStep;
  if (tr) tr->color = Color{0, 0, 0, curve.Evaluate(inv)};
  // Reached on about the 50th step; hiding the object also resets `inv` through OnDisable.
  if (inv > kCoverEnd) gameObject()->SetActive(false);
}

void textMpDisap::FixedUpdate() {
  inv += kLabelStep;
  if (!tx) return;
  Color c = tx->color;
  c.a = curve.Evaluate(inv);
  tx->color = c;
}

}  // namespace game
