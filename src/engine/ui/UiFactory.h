#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace eng {

class Scene;
class RectTransform;
class Image;
class Text;
class Button;
class Slider;
class Scrollbar;
class Toggle;
class Dropdown;
class ScrollRect;
class InputField;

/// Builders of ready-wired controls under `parent`, sized in canvas units and anchored at the
/// parent's centre (move them with their RectTransform). Scenes are authored in code with these.
namespace Ui {
Image* CreateImage(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos = {},
                   Color color = Color::white());
Text* CreateText(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                 const std::string& text, float fontSize = 24, Color color = Color::black());
/// Image background + Button + child "Text" label.
Button* CreateButton(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                     const std::string& label, Color color = Color::white());
/// Background, "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* CreateSlider(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos);
Scrollbar* CreateScrollbar(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos);
/// Box with a "Checkmark" child shown while on, and a "Label".
Toggle* CreateToggle(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                     const std::string& label);
/// Children "Label", "Arrow", "Template" (inactive; its height caps the pop-up list).
Dropdown* CreateDropdown(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos);
/// "Viewport" (masked) holding "Content" anchored at the top; add entries under content.
ScrollRect* CreateScrollView(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                             float contentHeight);
/// Background with "Placeholder" and "Text" children.
InputField* CreateInputField(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                             const std::string& placeholder = "");
}  // namespace Ui

}  // namespace eng
