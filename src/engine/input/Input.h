#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

namespace eng {

/// Touches, mouse and keyboard. The window loop (or ScriptedInput) pushes events; each frame
/// and each physics step get their own view of them:
/// - touches() is what Update code reads; it is fixed at the start of the frame.
/// - stepTouches() is what FixedUpdate code reads; it is fixed at the start of each step, and a
///   finger that went down or up since the previous step is reported by the next step even when
///   frames without a step came between.
/// The left mouse button is finger kMouseFingerId. Positions are screen pixels, y up.
class Input : public EngineSystem {
 public:
  int order() const override { return -1000; }
  void BeginFrame(float) override;
  void BeginStep(float) override;

  static Input& Get() { return Engine::Get().GetSystem<Input>(); }

  // Frame view.
  static int touchCount() { return static_cast<int>(touches().size()); }
  /// Out of range gives a default Touch (and a log line).
  static Touch GetTouch(int i);
  /// Do not keep the reference across frames.
  static const std::vector<Touch>& touches() { return Get().frameTouches_.view(); }
  // Step view.
  static int stepTouchCount() { return static_cast<int>(stepTouches().size()); }
  static const std::vector<Touch>& stepTouches() { return Get().stepTouches_.view(); }

  /// Buttons 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition() { return Get().mouse_; }

  /// Keys by their SDL names in lower case: "a", "space", "left", "escape", "return", "backspace".
  static bool GetKey(const std::string& name);
  static bool GetKeyDown(const std::string& name);
  static bool GetKeyUp(const std::string& name);
  /// Text typed during the last frame (UTF-8).
  static const std::string& inputString() { return Get().text_; }

  /// Asks the window for text entry (on-screen keyboard, IME); the UI's input field uses it.
  static void SetTextInputActive(bool on);
  static bool textInputActive() { return Get().textActive_; }
  /// Set by the window: called when text entry is switched on or off.
  std::function<void(bool)> onTextInputActive;

  // Event feed, screen pixels with y up. Unknown fingers are ignored.
  void PushFingerDown(int id, Vec2 pos);
  void PushFingerMove(int id, Vec2 pos);
  void PushFingerUp(int id, Vec2 pos);
  void PushFingerCancel(int id);
  /// The left button also drives finger kMouseFingerId.
  void PushMouseButton(int button, bool down, Vec2 pos);
  void PushMouseMove(Vec2 pos);
  void PushKey(const std::string& name, bool down);
  void PushText(const std::string& utf8);
  /// Focus lost: every finger ends as Canceled, mouse buttons and keys are released.
  void CancelAll();
  /// Fingers currently down (as pushed, ahead of the views).
  const std::map<int, Vec2>& fingersDown() const { return down_; }

 private:
  struct Buttons {
    std::set<std::string> held, down, up;
  };
  TouchTracker frameTouches_, stepTouches_;
  std::map<int, Vec2> down_;
  Buttons pendingKeys_, keys_;
  bool pendingMouse_[3] = {}, pendingMouseDown_[3] = {}, pendingMouseUp_[3] = {};
  bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
  Vec2 pendingMousePos_{}, mouse_{};
  std::string pendingText_, text_;
  bool textActive_ = false;
};

}  // namespace eng
