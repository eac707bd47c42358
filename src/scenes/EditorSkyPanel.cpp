/*
 * Builds the editor's sky band and water in the world, and the controls that change them.
 * BuildEditorSkyAndWater makes the world objects first, then three zero-size anchor points on the
 * edges of `area`, and hangs the buttons, the water entries and the sky panel from them. The
 * controls' listeners call EditorManag, and the builders store in it the objects it works on.
 * Those listeners keep the raw EditorManag pointer, so it must outlive the controls.
 */
#include "scenes/EditorSkyPanel.h"

#include "arenas/EditedWater.h"
#include "editor/editing/EditorManag.h"
#include "editor/editing/SkyMarker.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "match/flow/EditedLevelObjects.h"
#include "match/flow/GameBegin.h"

namespace game {

namespace {
struct EditorSkyTuning {
  float skyWidth = 2000;         // units: past the widest view
  int skyOrder = -100;
  // Clear of the tool columns and the level bar on the widest screens.
  Vec2 buttonSize{150, 56};
  Vec2 skyButton{85, -35};       // from the top left corner, in the level bar's row
  Vec2 waterButton{-85, -101};   // from the middle of the right edge, under the spawn buttons
  Vec2 entrySize{150, 52};
  // The water button's x is -85, so the centres are 160 apart; with both 150 wide, 10 units stay
  // free between them.
  Vec2 lastEntry{-245, -101};    // beside the water button, the others above it
  // Must stay above the entry height: 60 against 52 leaves 8 units between neighbours.
  float entryGap = 60;
  Vec2 panelSize{420, 300};
  Vec2 panelPos{380, -40};       // from the middle of the left edge, beside the tools
  Color button{0.92f, 0.92f, 0.92f, 1};
  Color command{1, 0.8f, 0.45f, 1};
  Color panel{0.1f, 0.12f, 0.18f, 0.92f};
  Color chosen{0, 0.8f, 0, 1};
};
constexpr EditorSkyTuning kSky{};

constexpr const char* kWaterLabels[kWaterVariants] = {"SEA", "ICE", "SWAMP"};

// The same band as a played level's, wide enough for the editor's views: what is built here is what
// the match shows.
LineRenderer* BuildGradient(Scene& s) {
  GameObject* sky = s.CreateGameObject(kSkyGradientObject);
  sky->transform()->SetPosition(kGameBegin.editedSkyPos);
  sky->transform()->SetLocalScale(kGameBegin.editedSkyScale);
  auto* line = sky->AddComponent<LineRenderer>();
  // The two points are local, so the object's position and scale place and stretch the band.
  line->useWorldSpace = false;
  line->SetPositions({Vec3{0, 0.5f, 0}, Vec3{0, -0.5f, 0}});  // top first: the start colour is the top
  line->SetWidth(kSky.skyWidth);
  line->sortingOrder = kSky.skyOrder;
  line->startColor = kEditorSkyTop;
  line->endColor = kEditorSkyBottom;
  return line;
}

// `corner` has no size, so `pos` is measured from one fixed point of the area, whatever the
// screen's shape.
Button* CornerButton(Scene& s, RectTransform* corner, const char* name, Vec2 pos, const char* label,
                     std::function<void()> onClick) {
  Button* b = Ui::CreateButton(s, name, corner, kSky.buttonSize, pos, label, kSky.button);
  b->onClick.AddListener(std::move(onClick));
  return b;
}

void BuildSkyPanel(Scene& s, RectTransform* corner, EditorManag* m) {
  namespace C = EditorControls;
  Image* panel = Ui::CreateImage(s, C::kSkyPanel, corner, kSky.panelSize, kSky.panelPos, kSky.panel);
  RectTransform* p = panel->rectTransform();
  Text* title = Ui::CreateText(s, "Title", p, {380, 36}, {0, 122}, "SKY", 24, Color::white());
  title->raycastTarget = false;
  auto toggle = [&](const char* name, float x, const char* label) {
    Toggle* t = Ui::CreateToggle(s, name, p, {170, 44}, {x, 78}, label);
    // The whole row takes the tap, not only its box.
    t->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    return t;
  };
  m->topTog = toggle(C::kSkyTop, -95, "TOP");
  m->botTog = toggle(C::kSkyBottom, 105, "BOTTOM");
  // Done before the listeners are added, so setting the start state calls nothing in EditorManag.
  m->botTog->SetIsOnWithoutNotify(false);
  // Both toggles report in the same terms, true for the top colour: switching BOTTOM on sends
  // false, switching it off sends true.
  m->topTog->onValueChanged.AddListener([m](bool on) { m->changeTopBotCol(on); });
  m->botTog->onValueChanged.AddListener([m](bool on) { m->changeTopBotCol(!on); });
  struct Channel {
    const char* name;
    const char* label;
    float y;
    void (EditorManag::*set)(float);
  };
  // The order counts: each slider lands in `sliders` at its channel's index, and slots 0, 1 and 2
  // are handed over below as red, green and blue.
  const Channel channels[] = {{C::kSkyRed, "R", 28, &EditorManag::red},
                              {C::kSkyGreen, "G", -20, &EditorManag::green},
                              {C::kSkyBlue, "B", -68, &EditorManag::blue}};
  Slider* sliders[3] = {};
  for (size_t i = 0; i < 3; ++i) {
    const Channel& c = channels[i];
    Text* l = Ui::CreateText(s, "Channel", p, {30, 30}, {-175, c.y}, c.label, 22, Color::white());
    l->raycastTarget = false;
    Slider* sl = Ui::CreateSlider(s, c.name, p, {320, 30}, {20, c.y});
    // Copied out of the table because `channels` is gone once this function returns, while the
    // listener lives on with the slider.
    auto set = c.set;
    sl->onValueChanged.AddListener([m, set](float v) { (m->*set)(v); });
    sliders[i] = sl;
  }
  m->r = sliders[0];
  m->g = sliders[1];
  m->b = sliders[2];
  // Starts on the same colour as the top of the gradient.
  m->colPreview = Ui::CreateImage(s, C::kSkyPreview, p, {130, 52}, {-110, -115}, kEditorSkyTop);
  m->colPreview->raycastTarget = false;
  Button* apply = Ui::CreateButton(s, C::kSkyApply, p, {170, 52}, {100, -115}, "APPLY", kSky.command);
  apply->onClick.AddListener([m] { m->ApplyColor(); });
  panel->gameObject()->SetActive(false);
  m->bgPanel = panel->gameObject();
}

// `waters` and `waterSelect` are appended to in variant order, so both must be empty on entry for
// their index to equal the variant number.
void BuildWaterChoice(Scene& s, RectTransform* corner, EditorManag* m) {
  for (int v = 0; v < kWaterVariants; ++v) {
    // Counts down from the last entry, so variant 0 is on top. With three variants the heights are
    // 19, -41 and -101, the last level with the water button.
    const Vec2 at{kSky.lastEntry.x, kSky.lastEntry.y + kSky.entryGap * static_cast<float>(kWaterVariants - 1 - v)};
    const std::string name = EditorControls::WaterEntry(v);
    Button* entry = Ui::CreateButton(s, name, corner, kSky.entrySize, at, kWaterLabels[v], kWaterColours[static_cast<size_t>(v)]);
    entry->onClick.AddListener([m, v] { m->ChooseWater(v); });
    if (Text* label = entry->GetComponentInChildren<Text>()) label->color = Color::white();
    Image* mark = Ui::CreateImage(s, "Chosen", entry->GetComponent<RectTransform>(), {16, 16}, {-58, 0}, kSky.chosen);
    mark->raycastTarget = false;
    // Variant 0 starts as the marked one; the entries themselves stay hidden at first.
    mark->gameObject()->SetActive(v == 0);
    entry->gameObject()->SetActive(false);
    m->waters.push_back(entry->gameObject());
    m->waterSelect.push_back(mark->gameObject());
  }
}
}  // namespace

void BuildEditorSkyAndWater(Scene& s, RectTransform* area, EditorManag* m) {
  m->bg = BuildGradient(s);
  // Where the band does not reach, the view shows the same colour as the band's top.
  if (m->camSettings) m->camSettings->backgroundColor = m->bg->startColor;
  BuildLevelWater(s, nullptr);

  auto anchored = [&](const char* name, Vec2 anchor) {
    // Both anchors sit on one point, so the object follows that point of `area` when the area
    // changes size. {0, 1} is the top left, {1, 0.5} the middle of the right edge.
    RectTransform* rt = CreateUiObject(s, name, area, {0, 0}, {});
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition({0, 0});
    return rt;
  };
  RectTransform* topLeft = anchored("SkyCorner", {0, 1});
  RectTransform* right = anchored("WaterPlace", {1, 0.5f});
  RectTransform* left = anchored("SkyPanelPlace", {0, 0.5f});
  CornerButton(s, topLeft, EditorControls::kSky, kSky.skyButton, "SKY", [m] { m->afficheBackground(); });
  CornerButton(s, right, EditorControls::kWater, kSky.waterButton, "WATER", [m] { m->afficheWater(); });
  BuildWaterChoice(s, right, m);
  BuildSkyPanel(s, left, m);
}

}  // namespace game
