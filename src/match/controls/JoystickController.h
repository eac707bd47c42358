#pragma once
// A floating stick that appears where it is pressed. Nothing in the match reads its input;
// scenes may carry it.
#include "engine/input/PointerTarget.h"
#include "engine/math/Curve.h"
#include "match/common/GameCommon.h"

namespace game {

class JoystickController : public Component, public PointerTarget {
 public:
  Vec3 inputVector{};
  /// The knob's range, screen pixels.
  float maxPointDistance = 100;
  /// Input scale by input length.
  AnimationCurve inputSensitivity = AnimationCurve::Linear(0, 1, 1, 1);
  /// The stick's picture group and its knob (the knob's local position follows the finger).
  GameObject* joystick = nullptr;
  GameObject* joystickPoint = nullptr;
  /// Never set: stays false.
  bool IsTouching = false;

  Vec3 GetInputDirection() const { return inputVector; }

  void Start() override;
  bool PointerHitTest(Vec2) const override { return true; }
  double PointerSortKey() const override { return -200; }
  bool PointerReceives() const override { return isActiveAndEnabled(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
};

}  // namespace game
