#pragma once
// Shows and places the sticks' pictures where the fingers come down: both sticks
// (`DualJoystickTouchContoller`) or the right one alone (`RightJoystickTouchContoller`).
#include "match/common/GameCommon.h"

namespace game {

class StickImage;
class LeftJoystick;
class RightJoystick;
class TouchStick;

class DualJoystickTouchContoller : public Component {
 public:
  StickImage* leftJoystickBackgroundImage = nullptr;
  StickImage* rightJoystickBackgroundImage = nullptr;
  bool leftJoystickAlwaysVisible = false;
  bool rightJoystickAlwaysVisible = false;
  StickImage* leftKnobImage = nullptr;
  StickImage* rightKnobImage = nullptr;
  LeftJoystick* leftJoystick = nullptr;
  RightJoystick* rightJoystick = nullptr;
  int leftFingerId = -1;
  int rightFingerId = -1;

  void Start() override;
  void FixedUpdate() override;
};

class RightJoystickTouchContoller : public Component {
 public:
  StickImage* rightJoystickBackgroundImage = nullptr;
  bool rightJoyStickAlwaysVisible = false;
  StickImage* rightKnobImage = nullptr;
  RightJoystick* rightJoystick = nullptr;
  int rightFingerId = -1;

  void Start() override;
  void FixedUpdate() override;
};

/// The shared half of both: a finger came down on a stick's half of the screen.
void ShowStickAtTouch(TouchStick* stick, StickImage* bg, StickImage* knob, Vec2 touch);
void ShowStick(StickImage* bg, StickImage* knob, bool shown);

}  // namespace game
