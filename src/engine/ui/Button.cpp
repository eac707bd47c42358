/*
 * Turns pointer events into button and toggle notifications, with the pressed state kept by
 * Selectable and read around its handlers. Clicks pass an interactable check before they fire or
 * flip anything.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Button::OnPointerDown(const UiPointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (pressed_) onPointerDown.Invoke();
}

void Button::OnPointerUp(const UiPointerEvent& e) {
  // Read before the base handler runs, since that may clear the state.
  bool was = pressed_;
  Selectable::OnPointerUp(e);
  // Paired with the press, so a held arrow always hears its release.
  if (was) onPointerUp.Invoke();
}

void Button::OnPointerClick(const UiPointerEvent&) { Press(); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::Start() { UpdateGraphic(); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  // The graphic changes before listeners run, so they see the switch already in its new look.
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const UiPointerEvent&) {
  if (IsInteractable()) Set(!isOn_, true);
}

}  // namespace eng
