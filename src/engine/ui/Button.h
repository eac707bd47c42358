#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// A push button. onClick fires when a finger went down and came up over it while it is
/// interactable (not when the finger was dragged away or the press became a drag).
/// onPointerDown / onPointerUp fire at press and release (held arrows repeat on them).
class Button : public Selectable {
 public:
  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(const UiPointerEvent& e) override;
  void OnPointerUp(const UiPointerEvent& e) override;
  void OnPointerClick(const UiPointerEvent& e) override;
  /// Runs the click as a tap would (if interactable).
  void Press();
};

/// A two-state switch. A click flips isOn; `graphic` (the check mark) is shown while on.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  /// Notifies only when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const UiPointerEvent& e) override;
  void Start() override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();
  bool isOn_ = true;
};

}  // namespace eng
