#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// Base of Slider and Scrollbar: a value set from code or by pressing or dragging along the
/// rectangle. Setting the value from code notifies onValueChanged only when it changes;
/// SetValueWithoutNotify never notifies.
class ValueControl : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UiPointerEvent& e) override;
  void OnBeginDrag(const UiPointerEvent&) override {}
  void OnDrag(const UiPointerEvent& e) override;
  void Start() override { UpdateVisuals(); }

 protected:
  /// The value kept for a requested finite one (clamped, rounded or snapped).
  virtual float Constrain(float v) const = 0;
  /// The value for a finger at `t`, 0..1 along the direction.
  virtual float ValueAtPointer(float t) const = 0;
  virtual void UpdateVisuals() = 0;
  /// Stretches `rt`'s anchors over [from, to] (0..1) along the direction; null is ignored.
  void PlaceSpan(RectTransform* rt, float from, float to) const;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 screen);
  float value_ = 0;
};

}  // namespace eng
