/*
 * Converts between a control's value, the finger's fraction along the track and the rectangles
 * that show it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::normalizedValue() const {
  // An empty range has no fraction, so it reads as the start.
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

float Slider::Constrain(float v) const {
  // minValue may exceed maxValue for a reversed slider; the clamp needs ordered limits.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::ValueAtPointer(float t) const { return Mathf::Lerp(minValue, maxValue, t); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  PlaceSpan(fillRect.get(), 0.f, t);
  PlaceSpan(handleRect.get(), t, t);
}

void Scrollbar::SetSize(float s) {
  size_ = Mathf::Clamp01(s);
  UpdateVisuals();
}

float Scrollbar::Constrain(float v) const {
  v = Mathf::Clamp01(v);
  // With 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  return v;
}

// The handle's centre follows the finger.
float Scrollbar::ValueAtPointer(float t) const {
  float span = 1 - size_;
  // With size 0.2, a finger at 0.5 gives 0.4 / 0.8 = 0.5; a handle filling the track has no
  // travel.
  return span > 0 ? (t - size_ / 2) / span : 0;
}

void Scrollbar::UpdateVisuals() {
  float start = value() * (1 - size_);
  PlaceSpan(handleRect.get(), start, start + size_);
}

}  // namespace eng
