/*
 * Holds the text of an entry field and keeps its label in step. Typing, backspace and the setters
 * all end in Apply, which filters, cuts, compares, stores, refreshes the label and then notifies.
 * Focus is kept by UiSystem, not here, so the editing methods ask isFocused first; LateUpdate
 * redraws the label each time so that the caret blinks.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
// Splits UTF-8 into code points (as byte strings); malformed bytes are dropped.
std::vector<std::string> CodePoints(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xE2 starts 3 bytes. A stray continuation byte gives 0 and
    // is skipped.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      ++i;
      continue;
    }
    bool ok = true;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) ok = false;
    if (ok) out.push_back(s.substr(i, n));
    // A broken sequence costs one byte only: in C3 41 the C3 is dropped and the "A" survives.
    i += ok ? n : 1;
  }
  return out;
}

bool IsControl(const std::string& cp) {
  unsigned char c = static_cast<unsigned char>(cp[0]);
  return cp.size() == 1 && (c < 0x20 || c == 0x7F);
}
}  // namespace

bool InputField::isFocused() const {
  return Engine::Exists() && UiSystem::Get().focusedField() == this;
}

void InputField::SetText(const std::string& t) { Apply(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Apply(t, false); }

void InputField::Apply(const std::string& t, bool notify) {
  std::string cut;
  int count = 0;
  for (const std::string& cp : CodePoints(t)) {
    // Skipped before counting, so dropped characters do not use up the limit.
    if (IsControl(cp)) continue;
    if (characterLimit > 0 && count >= characterLimit) break;
    cut += cp;
    ++count;
  }
  // Typing into a full field ends here: with a limit of 5, "hello" plus "x" is cut back to "hello"
  // and no event fires.
  if (cut == text_) return;
  text_ = cut;
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  // A blinking caret while focused (real time: it blinks in a paused game too).
  bool caret = isFocused() && std::fmod(Time::unscaledTime(), 1.f) < 0.5f;
  // The caret goes into the label only; text_ never receives it from here.
  if (Text* t = textComponent.get()) t->text = caret ? text_ + "|" : text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  UiSystem::Get().SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (!isFocused()) return;
  // Focus goes before the event, so a listener that calls DeactivateInputField again returns at
  // once instead of firing twice.
  UiSystem::Get().SetFocus(nullptr);
  UpdateLabel();
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& utf8) {
  if (!isFocused()) return;
  Apply(text_ + utf8, true);
}

void InputField::Backspace() {
  if (!isFocused() || text_.empty()) return;
  // Removes a whole code point, not a byte, so a two-byte letter goes in one press.
  std::vector<std::string> cps = CodePoints(text_);
  cps.pop_back();
  std::string t;
  for (auto& c : cps) t += c;
  Apply(t, true);
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(const UiPointerEvent&) { ActivateInputField(); }

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  UpdateLabel();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Hiding the field drops the focus quietly: the game hides it from its own end-edit handler.
  if (isFocused()) UiSystem::Get().SetFocus(nullptr);
  UpdateLabel();
}

}  // namespace eng
