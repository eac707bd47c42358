#pragma once
#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;
class Graphic;

/// A one-line text entry. A tap focuses it; the window loop hands typed text, backspace and
/// enter to the focused field (UiSystem::TextInput and friends). Enter, or a tap elsewhere,
/// ends the editing: onEndEdit fires with the text. characterLimit counts characters
/// (UTF-8 code points); 0 is no limit. Control characters are dropped.
class InputField : public Selectable {
 public:
  Ref<Text> textComponent;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  /// Sets the text (cut to the limit); notifies onValueChanged when it changes.
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);

  bool isFocused() const;
  /// Gives the field the keyboard focus (the level-name prompt does this).
  void ActivateInputField();
  /// Ends the editing: onEndEdit fires if the field was focused.
  void DeactivateInputField();

  /// Typed text (UTF-8), from SDL text input; ignored unless focused.
  void AppendText(const std::string& utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(const UiPointerEvent& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Apply(const std::string& t, bool notify);
  void UpdateLabel();
  std::string text_;
};

}  // namespace eng
