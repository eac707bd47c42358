// The palette and the commands on the selection: copy, erase, mirror, turn.
#include "editor/editing/EditorManag.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/ui/Graphic.h"

namespace game {

namespace {
constexpr float kCopyOffset = 5;
constexpr float kTurnStep = 15;
}  // namespace

void EditorManag::afficheTile() {
  Play(button_option);
  Play(button_option);
  Show(confirm, false);
  Show(TileList, true);
  Show(TileButton, false);
  ClearSelection();
}

void EditorManag::ChooseTile(Transform* buttonTile) {
  // A bad button returns before anything is changed, so tool, kind and palette stay as they were.
  tileButtonNum* b = buttonTile ? buttonTile->gameObject()->GetComponent<tileButtonNum>() : nullptr;
  if (!b || b->num < 0 || b->num >= static_cast<int>(tiles.size()) || IsMarkerKind(b->num)) {
    Log::Warn("EditorManag: a palette button without a kind that can be placed");
    return;
  }
  const int num = b->num;
  if (IconTile) IconTile->color = kEditorToolOn;
  if (TileUsed && buttonTile->childCount() > 0)
    if (auto* shown = buttonTile->GetChild(0)->gameObject()->GetComponent<Image>()) {
      // The button's first child carries the picture of the kind; its colour and shape are
      // repeated on the TileUsed image.
      TileUsed->color = shown->color;
      TileUsed->shape = shown->shape;
    }
  OPTION = EditorTool::kPlace;
  Type = num;
  Play(button_option);
  for (size_t i = 0; i < Icon.size() && i < 4; ++i)
    if (Icon[i]) Icon[i]->color = Color::white();
  for (size_t i = 0; i < tilesBtn.size(); ++i)
    if (tilesBtn[i]) tilesBtn[i]->color = static_cast<int>(i) == num ? kEditorPaletteOn : Color::white();
  ClearSelection();
  RemoveTiles();
}

void EditorManag::RemoveTiles() {
  Show(TileList, false);
  Show(TileButton, true);
}

void EditorManag::copy() {
  SetObject(EditorTool::kMove);
  // Copied because ClearSelection empties the selection and Select refills it while the loop below
  // runs.
  std::vector<Ref<GameObject>> originals = selectTiles;
  ClearSelection();
  if (originals.empty()) return;
  Play(button_place2, 0.6f);
  for (const auto& r : originals) {
    GameObject* g = r.get();
    Tile* t = g ? g->GetComponent<Tile>() : nullptr;
    // Skips objects that are destroyed, are not tiles, or have a kind with no template.
    if (!t || t->kind() < 0 || t->kind() >= static_cast<int>(tiles.size())) continue;
    Transform* tr = g->transform();
    // Made from the kind's template, so only position, turn and scale carry over. A tile at (2, 3)
    // is copied to (7, 3), and the copies become the selection, so copying again steps on by
    // another 5.
    GameObject* made = Instantiate(tiles[static_cast<size_t>(t->kind())], tr->position() + Vec3{kCopyOffset, 0, 0},
                                   tr->eulerZ(), tr->localScale());
    if (made) Select(made);
  }
}

void EditorManag::Erase() {
  Show(confirm, false);
  if (!selectTiles.empty()) {
    for (const auto& r : selectTiles)
      if (GameObject* g = r.get()) Destroy(g);
    selectTiles.clear();
    desetSelectedObject();
  }
  // Also reached with nothing selected: the confirm box closes and the move tool returns either
  // way.
  SetObject(EditorTool::kMove);
}

void EditorManag::Mirror(bool leftRight) {
  OPTION = EditorTool::kMove;
  SetObject(EditorTool::kMove);
  setMedianPoint();
  Play(othersSND[1]);
  // A local copy keeps the axis fixed while the tiles move, and puts the median marker back
  // afterwards.
  const Vec2 m = pointMedian;
  ForEachSelected([&](Transform* tr) {
    const Vec3 p = tr->position();
    const float a = tr->eulerZ();
    // Reflects about the median: with m.x = 4, a tile at x = 1 goes to 7. A turn of 30 degrees
    // becomes 150 left to right, or -30 up and down.
    tr->SetPosition(leftRight ? Vec3{2 * m.x - p.x, p.y, p.z} : Vec3{p.x, 2 * m.y - p.y, p.z});
    tr->SetEulerZ(leftRight ? 180 - a : -a);
  });
  if (Median) Median->SetPosition(Vec3{m.x, m.y, 0});
}

void EditorManag::flipX() { Mirror(true); }
void EditorManag::flipY() { Mirror(false); }

// Turns about the stored pointMedian without recomputing it, so the caller must have it up to
// date. Each tile keeps its distance from the median and turns by the same angle itself.
void EditorManag::TurnSelection(float degrees) {
  const Vec2 m = pointMedian;
  ForEachSelected([&](Transform* tr) {
    const Vec3 p = tr->position();
    const Vec2 to = m + Vec2::Rotate(Vec2{p.x, p.y} - m, degrees);
    tr->SetPosition(Vec3{to.x, to.y, p.z});
    tr->SetEulerZ(tr->eulerZ() + degrees);
  });
}

// A turn button: the move tool, then the selection turned about its median, which stays.
void EditorManag::TurnStep(float degrees) {
  OPTION = EditorTool::kMove;
  SetObject(EditorTool::kMove);
  // Has to come before TurnSelection, which reads the median set here.
  setMedianPoint();
  Play(button_zoom, 0.5f);
  TurnSelection(degrees);
  if (Median) Median->SetPosition(Vec3{pointMedian.x, pointMedian.y, 0});
}

// The step is kTurnStep, 15 degrees, despite the 45 in the name; three calls make 45.
void EditorManag::rotate45() { TurnStep(kTurnStep); }
void EditorManag::rotateM45() { TurnStep(-kTurnStep); }

}  // namespace game
