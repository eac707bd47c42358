#pragma once
#include "engine/ui/ValueControl.h"

namespace eng {

/// A horizontal (or vertical) value control between minValue and maxValue. Dragging or
/// pressing sets the value from the finger's place along the rectangle.
/// `fillRect` is stretched from the start to the value, `handleRect` placed at the value.
class Slider : public ValueControl {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  /// Value mapped to 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

 protected:
  float Constrain(float v) const override;
  float ValueAtPointer(float t) const override;
  void UpdateVisuals() override;
};

/// A scroll bar used as a 0..1 control: value 0..1, `size` the handle's share of the track,
/// numberOfSteps > 1 snaps the value. Same notification rules as Slider.
class Scrollbar : public ValueControl {
 public:
  Ref<RectTransform> handleRect;
  int numberOfSteps = 0;

  float size() const { return size_; }
  void SetSize(float s);

 protected:
  float Constrain(float v) const override;
  float ValueAtPointer(float t) const override;
  void UpdateVisuals() override;

 private:
  float size_ = 0.2f;
};

}  // namespace eng
