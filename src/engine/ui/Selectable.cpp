/*
 * Turns the interactable and press flags into one of three tints on the target graphic. State
 * changes repaint at once, and LateUpdate repaints again, so edits to the public colour fields
 * show as well.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  // Otherwise the pressed colour would come back when the control is made interactable again.
  if (!v) pressed_ = false;
  ApplyTint();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // Disabled is tested first, so it wins over a press.
  if (!interactable_) g->tint = disabledColor;
  else if (pressed_) g->tint = pressedColor;
  else g->tint = normalColor;
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown(const UiPointerEvent&) {
  pressed_ = IsInteractable();
  ApplyTint();
}

void Selectable::OnPointerUp(const UiPointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

}  // namespace eng
