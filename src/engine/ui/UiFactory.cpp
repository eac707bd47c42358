/*
 * Builds controls as small object trees: a root under `parent`, child parts for what is seen, and
 * a control component on the root whose references are pointed at those parts. CreateImage and
 * Label make the visible pieces and the other builders arrange them. Sizes of inner parts are
 * derived from size.y, so a control scales with its height. UiSystem draws siblings in child
 * order, so parts that must cover others are created after them. The returned pointers do not own
 * anything; the components belong to their game objects.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace eng::Ui {

namespace {
const Color kTrack{0.2f, 0.2f, 0.22f, 1};
const Color kFill{0.3f, 0.65f, 1, 1};
const Color kKnob{0.95f, 0.95f, 0.95f, 1};
const Color kField{0.95f, 0.95f, 0.95f, 1};

// Text that fills its parent apart from a small inset, 6 units at the sides and 2 above and below.
// Callers that need another area call SetStretch again on the result.
Text* Label(Scene& s, RectTransform* parent, const std::string& name, const std::string& text, float fontSize,
            Color color, TextAnchor align = TextAnchor::MiddleCenter) {
  RectTransform* rt = CreateUiObject(s, name, parent);
  rt->SetStretch({6, 2}, {6, 2});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  // Ray casts skip the text and reach the graphic behind it, usually the control's background.
  t->raycastTarget = false;
  return t;
}
}  // namespace

Image* CreateImage(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos, Color color) {
  RectTransform* rt = CreateUiObject(s, name, parent, size, pos);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->color = color;
  return img;
}

Text* CreateText(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                 const std::string& text, float fontSize, Color color) {
  RectTransform* rt = CreateUiObject(s, name, parent, size, pos);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->raycastTarget = false;
  return t;
}

Button* CreateButton(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                     const std::string& label, Color color) {
  Image* img = CreateImage(s, name, parent, size, pos, color);
  auto* b = img->gameObject()->AddComponent<Button>();
  b->targetGraphic = img;
  // The font follows the height: a button 40 units high gets 18 unit text.
  Label(s, img->rectTransform(), "Text", label, size.y * 0.45f, Color::black());
  return b;
}

Slider* CreateSlider(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos) {
  Image* back = CreateImage(s, name, parent, size, pos, kTrack);
  RectTransform* area = CreateUiObject(s, "Fill Area", back->rectTransform());
  area->SetStretch();
  // Starts with no size of its own, as Slider::UpdateVisuals spans it from 0 to the value.
  Image* fill = CreateImage(s, "Fill", area, {0, 0}, {}, kFill);
  fill->raycastTarget = false;
  RectTransform* handleArea = CreateUiObject(s, "Handle Slide Area", back->rectTransform());
  handleArea->SetStretch();
  // The slider places the handle on a span of no length (t to t), so its width has to come from
  // here.
  Image* handle = CreateImage(s, "Handle", handleArea, {size.y, 0}, {}, kKnob);
  handle->shape = Image::Shape::Circle;
  auto* sl = back->gameObject()->AddComponent<Slider>();
  // Set explicitly because Selectable::Awake falls back to the Graphic on the same object, which
  // here is the track and not the handle.
  sl->targetGraphic = handle;
  sl->fillRect = fill->rectTransform();
  sl->handleRect = handle->rectTransform();
  // Called directly once the rectangles are assigned, so that it runs with the fill and handle in
  // place.
  sl->Start();
  return sl;
}

Scrollbar* CreateScrollbar(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos) {
  Image* back = CreateImage(s, name, parent, size, pos, kTrack);
  RectTransform* area = CreateUiObject(s, "Sliding Area", back->rectTransform());
  area->SetStretch();
  // No width is needed, unlike the slider's handle: Scrollbar spans it over its share of the
  // track.
  Image* handle = CreateImage(s, "Handle", area, {0, 0}, {}, kKnob);
  auto* sb = back->gameObject()->AddComponent<Scrollbar>();
  sb->targetGraphic = handle;
  sb->handleRect = handle->rectTransform();
  sb->Start();
  return sb;
}

Toggle* CreateToggle(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                     const std::string& label) {
  RectTransform* root = CreateUiObject(s, name, parent, size, pos);
  Image* box = CreateImage(s, "Background", root, {size.y, size.y}, {}, kField);
  // Anchor and pivot both sit at the left middle, so position 0 puts the box flush with the root's
  // left edge.
  box->rectTransform()->anchorMin = box->rectTransform()->anchorMax = {0, 0.5f};
  box->rectTransform()->pivot = {0, 0.5f};
  box->rectTransform()->SetAnchoredPosition({0, 0});
  Image* check = CreateImage(s, "Checkmark", box->rectTransform(), {size.y * 0.6f, size.y * 0.6f}, {}, kFill);
  // With the check mark and label out of ray casts, a press has to hit the box; FindHandler then
  // climbs from it to the Toggle on the root.
  check->raycastTarget = false;
  Text* t = Label(s, root, "Label", label, size.y * 0.5f, Color::white(), TextAnchor::MiddleLeft);
  // Starts 8 units after the square box: at height 30 the text begins at 38.
  t->rectTransform()->SetStretch({size.y + 8, 0}, {0, 0});
  auto* tg = root->gameObject()->AddComponent<Toggle>();
  tg->targetGraphic = box;
  tg->graphic = check;
  return tg;
}

Dropdown* CreateDropdown(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos) {
  Image* back = CreateImage(s, name, parent, size, pos, kField);
  Text* caption = Label(s, back->rectTransform(), "Label", "", size.y * 0.45f, Color::black(), TextAnchor::MiddleLeft);
  // The right inset of size.y keeps the caption clear of the arrow, which takes a square of that
  // side.
  caption->rectTransform()->SetStretch({10, 2}, {size.y, 2});
  Text* arrow = Label(s, back->rectTransform(), "Arrow", "v", size.y * 0.45f, Color::black());
  arrow->rectTransform()->SetAnchors({1, 0}, {1, 1});
  arrow->rectTransform()->sizeDelta = {size.y, 0};
  arrow->rectTransform()->pivot = {1, 0.5f};
  arrow->rectTransform()->SetAnchoredPosition({0, 0});
  RectTransform* tmpl = CreateUiObject(s, "Template", back->rectTransform(), {0, size.y * 5});
  // Anchored along the bottom edge with the pivot at its own top, so the list hangs below the
  // control at the same width. At height 40 it is 200 units tall, room for five items of
  // itemHeight 40.
  tmpl->SetAnchors({0, 0}, {1, 0});
  tmpl->pivot = {0.5f, 1};
  tmpl->SetAnchoredPosition({0, 0});
  tmpl->gameObject()->SetActive(false);
  auto* dd = back->gameObject()->AddComponent<Dropdown>();
  dd->targetGraphic = back;
  dd->captionText = caption;
  dd->templateRect = tmpl;
  dd->itemHeight = size.y;
  return dd;
}

ScrollRect* CreateScrollView(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                             float contentHeight) {
  Image* back = CreateImage(s, name, parent, size, pos, Color{0, 0, 0, 0.25f});
  RectTransform* view = CreateUiObject(s, "Viewport", back->rectTransform());
  view->SetStretch();
  // The mask clips what is drawn below the viewport and also stops ray casts from hitting entries
  // outside it.
  view->gameObject()->AddComponent<RectMask>();
  RectTransform* content = CreateUiObject(s, "Content", view);
  // Pinned to the top edge with a top pivot, so a change of height extends the content downwards
  // and its first entry stays put. The zero in sizeDelta.x means the full viewport width.
  content->SetAnchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, contentHeight};
  content->SetAnchoredPosition({0, 0});
  auto* sr = back->gameObject()->AddComponent<ScrollRect>();
  sr->viewport = view;
  sr->content = content;
  return sr;
}

InputField* CreateInputField(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos,
                             const std::string& placeholder) {
  Image* back = CreateImage(s, name, parent, size, pos, kField);
  // Placeholder and text share inset, font size and alignment, so typed text appears exactly where
  // the hint was.
  Text* ph = Label(s, back->rectTransform(), "Placeholder", placeholder, size.y * 0.45f, Color{0.5f, 0.5f, 0.5f, 1},
                   TextAnchor::MiddleLeft);
  Text* tx = Label(s, back->rectTransform(), "Text", "", size.y * 0.45f, Color::black(), TextAnchor::MiddleLeft);
  auto* f = back->gameObject()->AddComponent<InputField>();
  f->targetGraphic = back;
  f->textComponent = tx;
  f->placeholder = ph;
  return f;
}

}  // namespace eng::Ui
