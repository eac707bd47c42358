// The editor's sky panel (both colours of the level's sky gradient, on three sliders) and its
// water choice. Both settings are stored as marker elements that apply themselves once created.
#include "editor/editing/EditorManag.h"
#include "editor/editing/SkyMarker.h"
#include "editor/editing/WaterMarker.h"
#include "editor/tiles/Tile.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {
// The markers of `kinds` in the scene, active or not.
template <typename... Kinds>
void DestroyMarkers(Kinds... kinds) {
  // Each scan covers the whole scene, so duplicates of a kind all go, not just the first one
  // found.
  for (Tile* t : FindObjectsOfType<Tile>(true)) {
    const int k = t->kind();
    if (((k == kinds) || ...)) Destroy(t->gameObject());
  }
}

// Gives null when `tiles` holds no template for the kind. A null `scale` means that none is passed
// on; the sky markers need one because their blue channel is stored in it.
GameObject* Marker(const std::vector<std::string>& tiles, int kind, Vec3 at, const Vec3* scale) {
  if (static_cast<size_t>(kind) >= tiles.size()) return nullptr;
  GameObject* g = scale ? Instantiate(tiles[static_cast<size_t>(kind)], at, 0, *scale)
                        : Instantiate(tiles[static_cast<size_t>(kind)], at, 0);
  if (Tile* t = g ? g->GetComponent<Tile>() : nullptr) t->addToList();
  return g;
}
}  // namespace

// --- sky ----------------------------------------------------------------------------------------

void EditorManag::ShowGradient(Color top, Color bottom) {
  if (bg) {
    bg->startColor = top;
    bg->endColor = bottom;
  }
  // The background follows the gradient's start colour, so without a gradient it stays as it was.
  if (camSettings && bg) camSettings->backgroundColor = bg->startColor;
}

void EditorManag::ShowSkyOnSliders() {
  const Color c = top_bot ? topCol : botCol;
  // Set without notification, so that showing a colour does not count as the user editing it.
  if (r) r->SetValueWithoutNotify(c.r);
  if (g) g->SetValueWithoutNotify(c.g);
  if (b) b->SetValueWithoutNotify(c.b);
  if (colPreview) colPreview->color = c;
}

// Works as a toggle: when the panel is already open, the same call closes it and drops the edit.
// On opening, the applied and the edited colours both start from the gradient on screen, which
// gives quitBgnWithoutApply something to go back to.
void EditorManag::afficheBackground() {
  Play(button_option, 0.5f);
  Show(confirm, false);
  SetObject(EditorTool::kMove);
  if (bgPanel && bgPanel->activeSelf()) {
    quitBgnWithoutApply();
    return;
  }
  Show(bgPanel, true);
  TOPCOL = topCol = bg ? bg->startColor : defaultSky;
  BOTCOL = botCol = bg ? bg->endColor : kEditorSkyBottom;
  ShowSkyOnSliders();
  if (camSettings && bg) camSettings->backgroundColor = bg->startColor;
}

void EditorManag::changeTopBotCol(bool state) {
  top_bot = state;
  ShowSkyOnSliders();
  if (topTog) topTog->SetIsOnWithoutNotify(state);
  if (botTog) botTog->SetIsOnWithoutNotify(!state);
  Play(othersSND[3]);
}

// Previews the edit in the scene at once but leaves TOPCOL and BOTCOL alone; they change in
// ApplyColor, and until then the edit can be undone.
void EditorManag::SetSkyChannel(int channel, float v) {
  Color& c = top_bot ? topCol : botCol;
  (channel == 0 ? c.r : channel == 1 ? c.g : c.b) = v;
  // A marker stores red, green and blue only and is read back with alpha 1, so the preview is kept
  // opaque too.
  c.a = 1;
  if (colPreview) colPreview->color = c;
  if (bg) (top_bot ? bg->startColor : bg->endColor) = c;
  if (camSettings && bg) camSettings->backgroundColor = bg->startColor;
}

void EditorManag::red(float v) { SetSkyChannel(0, v); }
void EditorManag::green(float v) { SetSkyChannel(1, v); }
void EditorManag::blue(float v) { SetSkyChannel(2, v); }

void EditorManag::setTopColor(Color c) {
  topCol = c;
  if (top_bot && colPreview) colPreview->color = c;
}

void EditorManag::setBotColor(Color c) {
  botCol = c;
  if (!top_bot && colPreview) colPreview->color = c;
}

void EditorManag::ApplyColor() {
  TOPCOL = topCol;
  BOTCOL = botCol;
  ShowGradient(TOPCOL, BOTCOL);
  quitBgn();
  // The old pair must go before the new one is made: the scan goes by kind and would take the new
  // markers as well.
  DestroyMarkers(TileKind::kSkyBottom, TileKind::kSkyTop);
  // Position x and y carry red and green, scale x carries blue: (0.2, 0.4, 0.6) becomes a marker
  // at x 0.2, y 0.4 with scale x 0.6, which backgroundTile::setColors reads back.
  const Vec3 bottomScale{BOTCOL.b, 1, 1}, topScale{TOPCOL.b, 1, 1};
  Marker(tiles, TileKind::kSkyBottom, Vec3{BOTCOL.r, BOTCOL.g, 0}, &bottomScale);
  Marker(tiles, TileKind::kSkyTop, Vec3{TOPCOL.r, TOPCOL.g, 0}, &topScale);
  Play(button_option);
}

void EditorManag::quitBgn() {
  OPTION = EditorTool::kMove;
  Show(bgPanel, false);
}

void EditorManag::quitBgnWithoutApply() {
  OPTION = EditorTool::kMove;
  Show(bgPanel, false);
  ShowGradient(TOPCOL, BOTCOL);
  Play(button_option, 0.5f);
}

// --- water --------------------------------------------------------------------------------------

void EditorManag::afficheWater() {
  Show(confirm, false);
  for (GameObject* w : waters) Show(w, w && !w->activeSelf());
  Play(button_option);
}

void EditorManag::ChooseWater(int num) {
  // Checked before anything is removed, so a bad number leaves the present choice standing.
  if (num < 0 || num >= kWaterVariants) {
    Log::Warn("EditorManag: there is no water ", num);
    return;
  }
  // The old marker goes first: its removal puts the default water back.
  DestroyMarkers(TileKind::kWaterChoice);
  SelectWater(num);
  // The variant travels as the marker's x: 2 puts it at x 2, which backgroundMapEdit::VariantAt
  // reads as variant 2.
  Marker(tiles, TileKind::kWaterChoice, Vec3{static_cast<float>(num), 0, 0}, nullptr);
}

void EditorManag::SelectWater(int num) {
  // A marker moved past the three waters has no mark to show.
  if (num < 0 || static_cast<size_t>(num) >= waterSelect.size()) return;
  for (GameObject* m : waterSelect) Show(m, false);
  Show(waterSelect[static_cast<size_t>(num)], true);
  // Closes the water panel as well, and so does a water marker that applies itself or is removed,
  // since both come through here.
  for (GameObject* w : waters) Show(w, false);
}

}  // namespace game
