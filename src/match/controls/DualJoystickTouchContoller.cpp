/*
 * Shows, hides and moves the stick pictures as fingers land and lift. Start gets each stick from
 * the object that carries its background picture and caches its knob image; FixedUpdate then walks
 * the step's touches, splits landings at the middle of the screen and remembers which finger took
 * which half, so that a lift resets only a stick that finger had taken. Both components place
 * pictures through ShowStickAtTouch, while the input values are worked out in TouchStick.
 */
#include "match/controls/DualJoystickTouchContoller.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "match/controls/TouchStick.h"

namespace game {

void ShowStick(StickImage* bg, StickImage* knob, bool shown) {
  if (bg) bg->shown = shown;
  if (knob) knob->shown = shown;
}

void ShowStickAtTouch(TouchStick* stick, StickImage* bg, StickImage* knob, Vec2 touch) {
  if (!stick) return;
  if (stick->joystickStaysInFixedPosition) {
    // The corner is the bottom-right one, so the square extends left and up from it: corner (360,
    // 40) with side 320 covers x 40..360 and y 40..360. A touch elsewhere on that half hides the
    // pictures, even those marked always visible, until the finger lifts.
    const Vec2 c = stick->corner(), s = stick->size();
    const bool inside = touch.x >= c.x - s.x && touch.x <= c.x && touch.y >= c.y && touch.y <= c.y + s.y;
    ShowStick(bg, knob, inside);
  } else {
    stick->CentreOn(touch);
    ShowStick(bg, knob, true);
  }
}

namespace {

template <typename Stick>
Stick* StickOf(StickImage* bg, const char* which) {
  // The stick component has to sit on the same object as its background picture. Otherwise the
  // result is null, which the callers and ShowStickAtTouch check for.
  Stick* s = bg ? bg->gameObject()->GetComponent<Stick>() : nullptr;
  if (!s) Log::Error("DualJoystickTouchContoller: no ", which, " stick on its background");
  return s;
}

}  // namespace

void DualJoystickTouchContoller::Start() {
  leftJoystick = StickOf<LeftJoystick>(leftJoystickBackgroundImage, "left");
  rightJoystick = StickOf<RightJoystick>(rightJoystickBackgroundImage, "right");
  if (leftJoystick) {
    leftKnobImage = leftJoystick->joystickKnobImage;
    if (!leftKnobImage) Log::Error("DualJoystickTouchContoller: the left stick has no knob image");
    ShowStick(leftJoystickBackgroundImage, leftKnobImage, leftJoystickAlwaysVisible);
  }
  if (rightJoystick) {
    rightKnobImage = rightJoystick->joystickKnobImage;
    if (!rightKnobImage) Log::Error("DualJoystickTouchContoller: the right stick has no knob image");
    ShowStick(rightJoystickBackgroundImage, rightKnobImage, rightJoystickAlwaysVisible);
  }
}

void DualJoystickTouchContoller::FixedUpdate() {
  const float half = static_cast<float>(Screen::width()) / 2;
  for (const Touch& t : Input::stepTouches()) {
    if (t.phase == TouchPhase::Began) {
      // A landing exactly on the middle line belongs to neither half: at width 1000, x = 500
      // changes nothing.
      if (t.position.x < half) {
        leftFingerId = t.fingerId;
        ShowStickAtTouch(leftJoystick, leftJoystickBackgroundImage, leftKnobImage, t.position);
      } else if (t.position.x > half) {
        rightFingerId = t.fingerId;
        ShowStickAtTouch(rightJoystick, rightJoystickBackgroundImage, rightKnobImage, t.position);
      }
    } else if (t.phase == TouchPhase::Ended) {
      // Ids stay set after a lift, so a finger number used on one half and later on the other can
      // match both; hence two separate tests and no else.
      if (t.fingerId == leftFingerId)
        ShowStick(leftJoystickBackgroundImage, leftKnobImage, leftJoystickAlwaysVisible);
      if (t.fingerId == rightFingerId)
        ShowStick(rightJoystickBackgroundImage, rightKnobImage, rightJoystickAlwaysVisible);
    }
  }
}

void RightJoystickTouchContoller::Start() {
  rightJoystick = StickOf<RightJoystick>(rightJoystickBackgroundImage, "right");
  if (rightJoystick) rightKnobImage = rightJoystick->joystickKnobImage;
  ShowStick(rightJoystickBackgroundImage, rightKnobImage, rightJoyStickAlwaysVisible);
}

void RightJoystickTouchContoller::FixedUpdate() {
  const float half = static_cast<float>(Screen::width()) / 2;
  for (const Touch& t : Input::stepTouches()) {
    if (t.phase == TouchPhase::Began && t.position.x > half) {
      rightFingerId = t.fingerId;
      ShowStickAtTouch(rightJoystick, rightJoystickBackgroundImage, rightKnobImage, t.position);
    } else if (t.phase == TouchPhase::Ended && t.fingerId == rightFingerId) {
      ShowStick(rightJoystickBackgroundImage, rightKnobImage, rightJoyStickAlwaysVisible);
    }
  }
}

}  // namespace game
