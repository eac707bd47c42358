/*
 * Keeps a list of options with one chosen index, and builds a scrolling popup from scratch each
 * time it opens. Show creates two objects: a full-screen blocker under the root canvas and the
 * list under the dropdown itself. A tap on an item goes through OnItemChosen to Set, which updates
 * the caption and notifies, and then to Hide. Both objects are held through references that can
 * turn null, and Hide can be called at any time, open or not.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

namespace {
// The list's layer; the blocker takes one less, so it lies under the list but over canvases with
// lower orders.
constexpr int kListSorting = 30000;
const Color kListBack{0.15f, 0.15f, 0.18f, 0.96f};
const Color kItemBack{0.25f, 0.25f, 0.3f, 1};
const Color kItemChosen{0.35f, 0.45f, 0.7f, 1};
}  // namespace

void Dropdown::ClearOptions() {
  options_.clear();
  // Goes back to the first entry without notifying listeners.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t});
  // The caption may have been blank for lack of options; the current index can have a text now.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& opts) {
  options_.insert(options_.end(), opts.begin(), opts.end());
  RefreshShownValue();
}

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
  if (options_.empty() || v == value_) return;
  // Out-of-range values go to the nearest entry: 7 with three options becomes 2. The second
  // comparison keeps listeners quiet if 2 was already chosen.
  v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.get())
    t->text = (value_ >= 0 && value_ < static_cast<int>(options_.size())) ? options_[value_].text : std::string();
}

bool Dropdown::IsExpanded() const { return list_.get() != nullptr; }

void Dropdown::OnPointerClick(const UiPointerEvent&) {
  if (IsInteractable()) Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  RectTransform* self = rectTransform();
  Canvas* root = self ? self->rootCanvas() : nullptr;
  if (!self || !root) return;
  Scene& scene = *gameObject()->scene();
  // The listeners below hold this reference instead of a bare pointer, so a tap after the dropdown
  // has died does nothing.
  Ref<Dropdown> me(this);

  // Blocker: a full-screen catch under the list, so a tap elsewhere closes it.
  auto* rootRt = root->GetComponent<RectTransform>();
  RectTransform* blk = CreateUiObject(scene, "Blocker", rootRt);
  blk->SetStretch();
  auto* blkCanvas = blk->gameObject()->AddComponent<Canvas>();
  blkCanvas->overrideSorting = true;
  blkCanvas->sortingOrder = kListSorting - 1;
  blk->gameObject()->AddComponent<Image>()->color = Color::clear();
  blk->gameObject()->AddComponent<Button>()->onClick.AddListener(this, [me] {
    if (Dropdown* d = me.get()) d->Hide();
  });
  blocker_ = blk->gameObject();

  int n = static_cast<int>(options_.size());
  float contentH = n * itemHeight;
  float maxH = templateRect ? templateRect->size().y : 5 * itemHeight;
  // Fits the content up to the limit, but the limit is never below one row. Eight rows of 30
  // without a template: content 240, limit 150, height 150.
  float h = std::min(contentH, std::max(maxH, itemHeight));

  RectTransform* list = CreateUiObject(scene, kListName, self);
  // Anchored to the bottom edge with its pivot at the top, so the list hangs below the dropdown at
  // the same width.
  list->anchorMin = {0, 0};
  list->anchorMax = {1, 0};
  list->pivot = {0.5f, 1};
  list->sizeDelta = {0, h};
  list->SetAnchoredPosition({0, 0});
  // Opens upwards when it would leave the bottom of the screen.
  if (list->screenRect().y < 0) {
    list->anchorMin = {0, 1};
    list->anchorMax = {1, 1};
    list->pivot = {0.5f, 0};
    list->Sync();
    list->SetAnchoredPosition({0, 0});
  }
  auto* listCanvas = list->gameObject()->AddComponent<Canvas>();
  listCanvas->overrideSorting = true;
  listCanvas->sortingOrder = kListSorting;
  list->gameObject()->AddComponent<Image>()->color = kListBack;
  list->gameObject()->AddComponent<RectMask>();
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();

  RectTransform* content = CreateUiObject(scene, "Content", list);
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, contentH};
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->viewport = list;

  for (int i = 0; i < n; ++i) {
    RectTransform* item = CreateUiObject(scene, "Item " + std::to_string(i) + ": " + options_[i].text, content);
    item->anchorMin = {0, 1};
    item->anchorMax = {1, 1};
    item->pivot = {0.5f, 1};
    // The width is relative to the stretched anchors, leaving 2 units free on each side. With rows
    // of 30, item 1 spans 31 to 59 below the top, so neighbours stay 2 units apart.
    item->sizeDelta = {-4, itemHeight - 2};
    item->SetAnchoredPosition({0, -i * itemHeight - 1});
    item->gameObject()->AddComponent<Image>()->color = i == value_ ? kItemChosen : kItemBack;
    item->gameObject()->AddComponent<Button>()->onClick.AddListener(this, [me, i] {
      if (Dropdown* d = me.get()) d->OnItemChosen(i);
    });
    RectTransform* label = CreateUiObject(scene, "Item Label", item);
    label->SetStretch({10, 0}, {10, 0});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->text = options_[i].text;
    t->fontSize = captionText ? captionText->fontSize : itemHeight * 0.55f;
    t->alignment = TextAnchor::MiddleLeft;
    t->raycastTarget = false;
  }
  // Show the chosen entry.
  if (contentH > h && n > 1) scroll->SetVerticalNormalizedPosition(1.f - static_cast<float>(value_) / (n - 1));
  // Set last, so IsExpanded turns true only when the popup is fully built.
  list_ = list->gameObject();
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Destroy(l);
  if (GameObject* b = blocker_.get()) Destroy(b);
  // Cleared here, so IsExpanded is false as soon as Hide returns and a second call finds nothing
  // to destroy.
  list_.reset();
  blocker_.reset();
}

void Dropdown::OnItemChosen(int index) {
  // Listeners run before Hide, so they still see the list as expanded.
  Set(index, true);
  Hide();
}

void Dropdown::LateUpdate() {
  Selectable::LateUpdate();
  // If something else destroyed the list, the blocker would stay behind over the whole screen.
  if (blocker_ && !list_) Hide();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker hangs under the root canvas, not under this object, so it would not go away along
  // with the dropdown.
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace eng
