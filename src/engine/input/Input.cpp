/*
 * Collects pushed input events and publishes them as views that stay fixed between builds. Push
 * calls change the pending state and feed both touch trackers. BeginFrame publishes keys, mouse,
 * text and the frame's touches, while BeginStep builds only the step's touches, so each tracker
 * consumes the same events at its own pace. The map of fingers that are down acts as the gate: a
 * move, up or cancel for an id not in it is dropped.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 may have as plain char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}
// Guards the three-element button arrays against an index out of range.
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

void Input::BeginFrame(float) {
  frameTouches_.Build();
  // Held keys persist, so they are copied; presses and releases last one frame, so they are moved
  // out. A key tapped between two frames reads as down and up but not held.
  keys_.held = pendingKeys_.held;
  keys_.down.swap(pendingKeys_.down);
  keys_.up.swap(pendingKeys_.up);
  // The swap left the previous frame's names here; without the clear they would be reported again.
  pendingKeys_.down.clear();
  pendingKeys_.up.clear();
  for (int b = 0; b < 3; ++b) {
    mouseHeld_[b] = pendingMouse_[b];
    mouseDown_[b] = pendingMouseDown_[b];
    mouseUp_[b] = pendingMouseUp_[b];
    pendingMouseDown_[b] = pendingMouseUp_[b] = false;
  }
  mouse_ = pendingMousePos_;
  text_.swap(pendingText_);
  pendingText_.clear();
}

void Input::BeginStep(float) { stepTouches_.Build(); }

Touch Input::GetTouch(int i) {
  const auto& t = touches();
  if (i < 0 || i >= static_cast<int>(t.size())) {
    Log::Warn("Input::GetTouch: no touch ", i, " (", t.size(), " touches)");
    return {};
  }
  return t[static_cast<size_t>(i)];
}

bool Input::GetMouseButton(int b) { return ValidButton(b) && Get().mouseHeld_[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && Get().mouseDown_[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && Get().mouseUp_[b]; }
bool Input::GetKey(const std::string& n) { return Get().keys_.held.count(Lower(n)) > 0; }
bool Input::GetKeyDown(const std::string& n) { return Get().keys_.down.count(Lower(n)) > 0; }
bool Input::GetKeyUp(const std::string& n) { return Get().keys_.up.count(Lower(n)) > 0; }

void Input::SetTextInputActive(bool on) {
  Input& in = Get();
  if (in.textActive_ == on) return;
  // Set before the callback runs, so a nested call with the same value returns at once.
  in.textActive_ = on;
  if (in.onTextInputActive) in.onTextInputActive(on);
}

void Input::PushFingerDown(int id, Vec2 pos) {
  if (!IsFinite(pos)) return;
  // Must come before the new entry is written: the cancel reads the old position from the map and
  // then erases the id.
  if (down_.count(id)) PushFingerCancel(id);  // its up never came
  down_[id] = pos;
  frameTouches_.Down(id, pos);
  stepTouches_.Down(id, pos);
}

void Input::PushFingerMove(int id, Vec2 pos) {
  if (!IsFinite(pos) || !down_.count(id)) return;
  down_[id] = pos;
  frameTouches_.Move(id, pos);
  stepTouches_.Move(id, pos);
}

void Input::PushFingerUp(int id, Vec2 pos) {
  auto it = down_.find(id);
  if (it == down_.end()) return;
  // A bad position must not lose the lift, or the finger would stay down; the last good one is
  // used.
  if (!IsFinite(pos)) pos = it->second;
  down_.erase(it);
  frameTouches_.Up(id, pos, false);
  stepTouches_.Up(id, pos, false);
}

void Input::PushFingerCancel(int id) {
  auto it = down_.find(id);
  if (it == down_.end()) return;
  Vec2 pos = it->second;
  down_.erase(it);
  frameTouches_.Up(id, pos, true);
  stepTouches_.Up(id, pos, true);
}

void Input::PushMouseButton(int b, bool down, Vec2 pos) {
  if (!ValidButton(b)) return;
  // Moves first, so a press or release lands at the new position. If pos is not finite, the
  // previous position is kept and used below.
  PushMouseMove(pos);
  // A repeated press or release changes nothing and raises no second edge.
  if (down == pendingMouse_[b]) return;
  pendingMouse_[b] = down;
  (down ? pendingMouseDown_ : pendingMouseUp_)[b] = true;
  if (b == 0) {
    if (down)
      PushFingerDown(kMouseFingerId, pendingMousePos_);
    else
      PushFingerUp(kMouseFingerId, pendingMousePos_);
  }
}

void Input::PushMouseMove(Vec2 pos) {
  if (!IsFinite(pos)) return;
  pendingMousePos_ = pos;
  // The finger exists only while the left button is held, so hovering produces no touch.
  if (pendingMouse_[0]) PushFingerMove(kMouseFingerId, pos);
}

void Input::PushKey(const std::string& name, bool down) {
  std::string n = Lower(name);
  bool held = pendingKeys_.held.count(n) > 0;
  if (down == held) return;  // key repeat
  if (down) {
    pendingKeys_.held.insert(n);
    pendingKeys_.down.insert(n);
  } else {
    pendingKeys_.held.erase(n);
    pendingKeys_.up.insert(n);
  }
}

void Input::PushText(const std::string& utf8) { pendingText_ += utf8; }

void Input::CancelAll() {
  // The ids are copied because each cancel erases from the map being walked.
  std::vector<int> ids;
  for (auto& [id, p] : down_) ids.push_back(id);
  for (int id : ids) PushFingerCancel(id);
  for (int b = 0; b < 3; ++b)
    if (pendingMouse_[b]) {
      // The mouse finger was already cancelled above, so only the button state and its release
      // edge are left to set.
      pendingMouse_[b] = false;
      pendingMouseUp_[b] = true;
    }
  // Copied for the same reason as the ids: PushKey erases from the held set.
  std::vector<std::string> keys(pendingKeys_.held.begin(), pendingKeys_.held.end());
  for (auto& k : keys) PushKey(k, false);
}

}  // namespace eng
