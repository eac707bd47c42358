#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Position of a screen point along a rectangle, 0..1 in the given direction.
template <typename Dir>
float Along(RectTransform* rt, Vec2 screen, Dir d) {
  Rect r = rt->rect();
  Vec2 l = rt->ScreenToLocal(screen);
  bool horiz = d == Dir::LeftToRight || d == Dir::RightToLeft;
  float t = horiz ? (r.width > 0 ? (l.x - r.x) / r.width : 0) : (r.height > 0 ? (l.y - r.y) / r.height : 0);
  if (d == Dir::RightToLeft || d == Dir::TopToBottom) t = 1 - t;
  return Mathf::Clamp01(t);
}

template <typename Dir>
void PlaceSpan(RectTransform* rt, Dir d, float from, float to) {
  if (!rt) return;
  rt->Sync();
  Vec2 ap = rt->anchoredPosition();
  bool horiz = d == Dir::LeftToRight || d == Dir::RightToLeft;
  if (d == Dir::RightToLeft || d == Dir::TopToBottom) {
    float a = 1 - to, b = 1 - from;
    from = a;
    to = b;
  }
  if (horiz) {
    rt->anchorMin = {from, 0};
    rt->anchorMax = {to, 1};
  } else {
    rt->anchorMin = {0, from};
    rt->anchorMax = {1, to};
  }
  rt->SetAnchoredPosition(ap);
}
}  // namespace

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  PlaceSpan(fillRect.get(), direction, 0.f, t);
  PlaceSpan(handleRect.get(), direction, t, t);
}

void Slider::Start() { UpdateVisuals(); }

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt || !IsInteractable()) return;
  SetNormalizedValue(Along(rt, screen, direction));
}

void Slider::OnPointerDown(const UiPointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(const UiPointerEvent& e) { SetFromPointer(e.position); }

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  size_ = Mathf::Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  v = Mathf::Clamp01(v);
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  float start = value_ * (1 - size_);
  PlaceSpan(handleRect.get(), direction, start, start + size_);
}

void Scrollbar::Start() { UpdateVisuals(); }

void Scrollbar::SetFromPointer(Vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt || !IsInteractable()) return;
  float t = Along(rt, screen, direction);
  // The handle's centre follows the finger.
  float span = 1 - size_;
  SetValue(span > 0 ? (t - size_ / 2) / span : 0);
}

void Scrollbar::OnPointerDown(const UiPointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Scrollbar::OnDrag(const UiPointerEvent& e) { SetFromPointer(e.position); }

}  // namespace eng
