#pragma once
#include <string>
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;

/// A list control: a caption showing the chosen option, and a pop-up list opened by a tap.
/// Built by CreateDropdown with three children (Label, Arrow, Template); while open the pop-up
/// is a fourth child named kListName, destroyed when the list closes.
/// Setting the value from code clamps it to the options and notifies only when it changes.
class Dropdown : public Selectable {
 public:
  static constexpr const char* kListName = "Dropdown List";
  struct OptionData {
    std::string text;
  };

  Ref<Text> captionText;
  /// Its rectangle gives the pop-up's size (height = at most that, width = the dropdown's).
  Ref<RectTransform> templateRect;
  float itemHeight = 40;
  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  /// Empties the options; the value goes to 0 without notifying.
  void ClearOptions();
  /// Appends options and refreshes the caption.
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& opts);

  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  /// Caption = the text of the chosen option ("" when none).
  void RefreshShownValue();

  /// Opens the pop-up list (a no-op while open or not interactable).
  void Show();
  /// Closes and destroys the pop-up list.
  void Hide();
  bool IsExpanded() const;

  void OnPointerClick(const UiPointerEvent& e) override;
  /// The game may destroy the pop-up itself (found by name): the blocker goes with it.
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int v, bool notify);
  void OnItemChosen(int index);
  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace eng
