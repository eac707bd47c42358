/*
 * A stick that appears at the press point, turns the drag into a scaled input vector and
 * disappears on release. The drag is measured from the press position, and its end zeroes the
 * input.
 */
#include "match/controls/JoystickController.h"

namespace game {

void JoystickController::Start() {
  if (!joystick) return;
  joystick->transform()->SetPosition(Vec3{});
  joystick->SetActive(false);
}

void JoystickController::OnPointerDown(const PointerEventData& e) {
  if (!joystick) return;
  joystick->SetActive(false);
  joystick->transform()->SetPosition(Vec3{e.position.x, e.position.y, 0});
  joystick->SetActive(true);
}

void JoystickController::OnDrag(const PointerEventData& e) {
  if (maxPointDistance <= 0) return;
  // With a range of 100, a drag of (150, 0) is cut to (100, 0), giving input (1, 0) before the
  // sensitivity scale. The check above keeps the division from meeting zero.
  const Vec2 d = Vec2::ClampMagnitude(e.position - e.pressPosition, maxPointDistance);
  const Vec2 in = d / maxPointDistance;
  const Vec2 scaled = in * inputSensitivity.Evaluate(in.magnitude());
  inputVector = Vec3{scaled.x, scaled.y, 0};
  if (joystickPoint) joystickPoint->transform()->SetLocalPosition(Vec3{d.x, d.y, 0});
}

void JoystickController::OnEndDrag(const PointerEventData&) {
  inputVector = {};
  if (joystick) joystick->transform()->SetPosition(Vec3{});
  if (joystickPoint) joystickPoint->transform()->SetLocalPosition(Vec3{});
}

void JoystickController::OnPointerUp(const PointerEventData&) {
  if (joystick) joystick->SetActive(false);
}

}  // namespace game
