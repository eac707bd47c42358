/*
 * Turns presses and drags into a control's value and stretches its visuals along the chosen
 * direction. A pointer event becomes a 0..1 position through Along, then a value through the
 * subclass's ValueAtPointer, and ends in Set like a value from code. Set constrains first, so a
 * drag that snaps back to the stored value neither redraws nor notifies.
 */
#include "engine/ui/ValueControl.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
using Dir = ValueControl::Direction;

bool Horizontal(Dir d) { return d == Dir::LeftToRight || d == Dir::RightToLeft; }
bool Reversed(Dir d) { return d == Dir::RightToLeft || d == Dir::TopToBottom; }

// Position of a screen point along a rectangle, 0..1 in the given direction.
float Along(RectTransform* rt, Vec2 screen, Dir d) {
  Rect r = rt->rect();
  Vec2 l = rt->ScreenToLocal(screen);
  float t = Horizontal(d) ? (r.width > 0 ? (l.x - r.x) / r.width : 0) : (r.height > 0 ? (l.y - r.y) / r.height : 0);
  if (Reversed(d)) t = 1 - t;
  return Mathf::Clamp01(t);
}
}  // namespace

void ValueControl::PlaceSpan(RectTransform* rt, float from, float to) const {
  if (!rt) return;
  rt->Sync();
  Vec2 ap = rt->anchoredPosition();
  if (Reversed(direction)) {
    // Mirrors the span and swaps its ends so from stays the lower anchor: 0..0.25 becomes 0.75..1.
    float a = 1 - to, b = 1 - from;
    from = a;
    to = b;
  }
  if (Horizontal(direction)) {
    rt->anchorMin = {from, 0};
    rt->anchorMax = {to, 1};
  } else {
    rt->anchorMin = {0, from};
    rt->anchorMax = {1, to};
  }
  // Puts back the offset saved before the anchors changed.
  rt->SetAnchoredPosition(ap);
}

void ValueControl::Set(float v, bool notify) {
  if (!std::isfinite(v)) return;
  v = Constrain(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void ValueControl::SetFromPointer(Vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt || !IsInteractable()) return;
  SetValue(ValueAtPointer(Along(rt, screen, direction)));
}

void ValueControl::OnPointerDown(const UiPointerEvent& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void ValueControl::OnDrag(const UiPointerEvent& e) { SetFromPointer(e.position); }

}  // namespace eng
