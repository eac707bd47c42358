#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/UiPointer.h"

namespace eng {

class Graphic;
class RectTransform;

/// Base of the controls: interactable flag, press state and a colour tint of the target
/// graphic (multiplied at draw time; the graphic's own colour is left alone).
class Selectable : public Component, public UiPointerHandler {
 public:
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool pressed() const { return pressed_; }
  RectTransform* rectTransform() const;
  /// Interactable, enabled and its object active.
  bool IsInteractable() const;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const UiPointerEvent& e) override;
  void OnPointerUp(const UiPointerEvent& e) override;
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  void ApplyTint();
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng
