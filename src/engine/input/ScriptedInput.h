#pragma once
#include "engine/input/Input.h"

namespace eng {

/// Drives Input from code: tests (and bots) press, move and lift fingers at screen pixels
/// (y up). Events take effect at the next frame (touches) and the next step (stepTouches).
class ScriptedInput {
 public:
  ScriptedInput() : in_(Input::Get()) {}
  void Down(int finger, Vec2 pos) { in_.PushFingerDown(finger, pos); }
  void Move(int finger, Vec2 pos) { in_.PushFingerMove(finger, pos); }
  void Up(int finger, Vec2 pos) { in_.PushFingerUp(finger, pos); }
  void Up(int finger) {
    auto it = in_.fingersDown().find(finger);
    if (it != in_.fingersDown().end()) in_.PushFingerUp(finger, it->second);
  }
  void Cancel(int finger) { in_.PushFingerCancel(finger); }
  /// Down and up at once: the next views see Began, then Ended.
  void Tap(int finger, Vec2 pos) {
    Down(finger, pos);
    Up(finger, pos);
  }
  void MouseDown(Vec2 pos, int button = 0) { in_.PushMouseButton(button, true, pos); }
  void MouseMove(Vec2 pos) { in_.PushMouseMove(pos); }
  void MouseUp(Vec2 pos, int button = 0) { in_.PushMouseButton(button, false, pos); }
  void Key(const std::string& name, bool down) { in_.PushKey(name, down); }
  void Text(const std::string& utf8) { in_.PushText(utf8); }
  void LoseFocus() { in_.CancelAll(); }

 private:
  Input& in_;
};

}  // namespace eng
