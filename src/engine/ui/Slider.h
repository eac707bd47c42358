#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// A horizontal (or vertical) value control. Dragging or pressing sets the value from the
/// finger's place along the rectangle. Setting the value from code notifies onValueChanged
/// only when it changes; SetValueWithoutNotify never notifies.
/// `fillRect` is stretched from the start to the value, `handleRect` placed at the value.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// Value mapped to 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UiPointerEvent& e) override;
  void OnBeginDrag(const UiPointerEvent&) override {}
  void OnDrag(const UiPointerEvent& e) override;
  void Start() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  float value_ = 0;
};

/// A scroll bar used as a 0..1 control: value 0..1, `size` the handle's share of the track,
/// numberOfSteps > 1 snaps the value. Same notification rules as Slider.
class Scrollbar : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;
  int numberOfSteps = 0;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float s);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UiPointerEvent& e) override;
  void OnBeginDrag(const UiPointerEvent&) override {}
  void OnDrag(const UiPointerEvent& e) override;
  void Start() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace eng
