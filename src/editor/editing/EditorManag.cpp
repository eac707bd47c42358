/*
 * Turns the first finger on the work area into edits of the level: panning, moving, turning, box
 * selection and placement. EditorWorkArea passes presses to PointerDown and PointerUp, which set
 * clickScreen and endClickScreen; Update then hands the touch to a handler by its phase, and the
 * handler acts by OPTION. The flags must be set before Update sees the phase, or the touch is
 * ignored. Handlers share the cursor, the box corners tileBegin and tileEnd, and selectTiles,
 * whose entries can become empty when elements are destroyed. A running test stops both presses
 * and touch handling.
 */
#include "editor/editing/EditorManag.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "editor/editing/EditorSnap.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "match/state/GameManager.h"

namespace game {

namespace {
using EditorSnap::Grid125;
using EditorSnap::Grid25;

// Fields ending in Sqr are compared with squared lengths, which spares a square root: 100 is a
// distance of 10 and 30 is about 5.5. Change them as squares.
struct EditorTuning {
  float lowestCameraY = -17;
  float minZoom = 10, maxZoom = 110;
  float zoomOutShownUpTo = 100, zoomInShownFrom = 11;
  float reanchorSqr = 100;      // squared world units the pan anchor may drift before it is reset
  float moveStepSqr = 30;       // a move step beyond this (squared world units) is dropped
  float stillCameraSqr = 10;    // the camera moved less than this since the pick: a tap
  float stillFingerSqr = 10;    // squared pixels
  float smallestPlacedSqr = 0.3f;
  float rotateFactor = 50;
  float spareDelay = 0.5f;
  float firstAdTick = 10;       // s after the start
};
constexpr EditorTuning kTune{};

// Values are percentages of the screen, read by EdgeScroll. Where a threshold equals its base the
// speed grows from zero; where the base lies further in, scrolling starts at a noticeable speed.
constexpr EdgeScrollTable kMoveScroll{10, 30, 90, 70, 10, 20, 90, 80};
constexpr EdgeScrollTable kBoxScroll{30, 30, 70, 70, 20, 20, 80, 80};
constexpr EdgeScrollTable kPlaceScroll{20, 20, 80, 80, 20, 20, 80, 80};

Vec2 XY(Vec3 v) { return {v.x, v.y}; }
// Tested before a computed position is written, because a NaN in the camera or cursor would spread
// into each later position derived from it.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// Markers are kept out of picks and boxes by TileOf, and out of placement by finger by TouchDown.
bool IsMarkerKind(int kind) {
  return kind == TileKind::kSpawnPoint || kind == TileKind::kWaterChoice || kind == TileKind::kSkyBottom ||
         kind == TileKind::kSkyTop;
}

// --- set-up -------------------------------------------------------------------------------------

void EditorManag::Awake() {
  // Start takes the effect volume from the gManag found here. If there is none it stays null, and
  // code that uses it has to check.
  GameObject* g = scene()->Find(GameManager::kObjectName);
  gManag = g ? g->GetComponent<GameManager>() : nullptr;
  if (gManag) gManag->Mode = GameMode::kEditor;
  else Log::Warn("EditorManag: no ", GameManager::kObjectName, " object; the editor runs on defaults");
}

void EditorManag::Start() {
  openTransition();
  if (source && gManag) source->volume = gManag->VolumeSoundEffect;
  selectTiles.clear();
  // Set before ColourIcons, which reads OPTION to choose the icon to light.
  OPTION = EditorTool::kPlace;
  ColourIcons();
  if (IconTile) IconTile->color = kEditorToolOn;
  Invoke("setmap", 0.1f, [this] { setmap(); });
  RecordOriginPose();
  Invoke("adT", kTune.firstAdTick, [this] { adT(); });
}

void EditorManag::openTransition() {
  if (!editorTransition) return;
  Invoke("openTransition", 0.1f, [this] {
    GameObject* t = editorTransition;
    // The object is switched off only when the tween completes, so the growth to 44 is seen in
    // full.
    Tween::Scale(t, Vec3{44, 44, 44}, 0.5f).SetOnComplete([t] { t->SetActive(false); });
  });
}

void EditorManag::ColourIcons() {
  // Icon is indexed by tool number. An option without a slot there leaves the whole row white, and
  // the placing tool is shown through IconTile instead.
  for (size_t i = 0; i < Icon.size(); ++i)
    if (Icon[i]) Icon[i]->color = static_cast<int>(i) == OPTION ? kEditorToolOn : Color::white();
}

void EditorManag::ScheduleSpare() { Invoke("deselect", kTune.spareDelay, [this] { deselect(); }); }

void EditorManag::Play(const AudioClip* c, float volume) {
  if (source && c) source->PlayOneShot(c, volume);
}

// --- tools and view -----------------------------------------------------------------------------

void EditorManag::SetObject(int option) {
  Show(confirm, false);
  OPTION = option;
  // The <= tests here and below depend on the numeric order of the EditorTool values; a tool
  // inserted among them changes which ones close the panel or make a sound.
  if (option <= EditorTool::kBox) {
    Show(RemoveTest[kPanelSlot], false);
    Show(RemoveTest[kPanelButtonSlot], true);
  }
  ScheduleSpare();
  if (option <= EditorTool::kPlace) Play(button_option);
  ColourIcons();
  for (Image* b : tilesBtn)
    if (b) b->color = Color::white();
  if (option == EditorTool::kPlace) {
    if (IconTile) IconTile->color = kEditorToolOn;
    return;
  }
  if (IconTile) IconTile->color = Color::white();
  if (option == EditorTool::kBox) {
    // Cleared so that the end of a press made before the switch does not reach BoxRelease as if a
    // box had been drawn.
    endClickScreen = false;
    ClearSelection();
  }
}

void EditorManag::setSelectedObject() {
  for (GameObject* g : selectOption) Show(g, true);
}

void EditorManag::desetSelectedObject() {
  for (GameObject* g : selectOption) Show(g, false);
}

// Computes the mean position, not a median: x values 0, 0 and 9 give 3. Emptied references are not
// counted, and with none left the point is zero, which also avoids dividing by zero.
void EditorManag::setMedianPoint() {
  Vec2 sum{};
  size_t n = 0;
  for (const auto& r : selectTiles)
    if (GameObject* g = r.get()) {
      sum += XY(g->transform()->position());
      ++n;
    }
  if (n == 0) {
    pointMedian = {};
    return;
  }
  pointMedian = sum / static_cast<float>(n);
  if (Median) Median->SetPosition(Vec3{pointMedian.x, pointMedian.y, 0});
}

void EditorManag::zoom(int val) {
  if (!camSettings) return;
  float size = camSettings->orthographicSize + static_cast<float>(val);
  // std::clamp does not repair a NaN, so it is replaced first. Ordinary sizes are just limited:
  // 105 plus 10 becomes 110.
  if (!std::isfinite(size)) size = kTune.maxZoom;
  camSettings->orthographicSize = std::clamp(size, kTune.minZoom, kTune.maxZoom);
  Play(button_zoom);
  ShowZoomButtons();
  // Keeps a press on a zoom button from being handled as the release of a tool.
  endClickScreen = false;
}

void EditorManag::ShowZoomButtons() {
  if (!camSettings) return;
  // The limits lie just inside the clamp range: zooming out is still offered at 100 but not at
  // 110, zooming in at 11 but not at 10.
  Show(RemoveTest[kZoomOutSlot], camSettings->orthographicSize <= kTune.zoomOutShownUpTo);
  Show(RemoveTest[kZoomInSlot], camSettings->orthographicSize >= kTune.zoomInShownFrom);
}

// --- selection ----------------------------------------------------------------------------------

bool EditorManag::IsSelected(GameObject* g) const {
  // Judges by the highlight, not by selectTiles, so both must change together, as they do in
  // Select, Unselect and ClearSelection.
  Tile* t = g ? g->GetComponent<Tile>() : nullptr;
  return t && t->highlight && t->highlight->enabled();
}

// Does not look for duplicates: toggleTile and BoxRelease ask IsSelected first, and EndPlacement
// passes a new element. An element listed twice would move twice as far per step and weigh double
// in the mean.
void EditorManag::Select(GameObject* g) {
  Tile* t = g ? g->GetComponent<Tile>() : nullptr;
  if (!t) return;
  if (t->highlight) {
    t->highlight->SetEnabled(true);
    t->highlight->color = kTileSelectionColour;
  }
  selectTiles.emplace_back(g);
  setMedianPoint();
}

void EditorManag::Unselect(GameObject* g) {
  Tile* t = g ? g->GetComponent<Tile>() : nullptr;
  if (t && t->highlight) t->highlight->SetEnabled(false);
  // Also removes references whose element is gone, in the same pass.
  selectTiles.erase(std::remove_if(selectTiles.begin(), selectTiles.end(),
                                   [g](const Ref<GameObject>& r) { return r.get() == g || !r; }),
                    selectTiles.end());
  setMedianPoint();
}

void EditorManag::ClearSelection() {
  // Highlights go off before the list is emptied, since the list is what leads to them. Calling
  // Unselect here would erase from the vector while it is being walked.
  for (const auto& r : selectTiles)
    if (GameObject* g = r.get())
      if (Tile* t = g->GetComponent<Tile>(); t && t->highlight) t->highlight->SetEnabled(false);
  selectTiles.clear();
}

// An element the editor's picks and boxes may take: a placed element that is not a marker.
Tile* EditorManag::TileOf(Collider2D* c) {
  if (!c || c->destroyed()) return nullptr;
  GameObject* g = c->gameObject();
  if (g->tag != Tags::kGround) return nullptr;
  Tile* t = g->GetComponent<Tile>();
  if (!t || IsMarkerKind(t->kind())) return nullptr;
  return t;
}

// --- screen mapping -------------------------------------------------------------------------------

Vec2 EditorManag::CanvasLocal(Vec2 screen) const {
  const int w = Screen::width(), h = Screen::height();
  // Screen pixels per canvas unit, taken from the width for both axes so that the scale is
  // uniform; the origin is the screen centre. With a width of 1920 and a rectWidth of 960 the
  // ratio is 2, and x = 1440 becomes (1440 - 960) / 2 = 240. A rectWidth that is not positive
  // counts as 1, to avoid dividing by zero.
  const float ratio = static_cast<float>(w) / (rectWidth > 0 ? rectWidth : 1.f);
  return {(screen.x - static_cast<float>(w / 2)) / ratio, (screen.y - static_cast<float>(h / 2)) / ratio};
}

Vec2 EditorManag::CanvasLocalOfWorld(Vec2 world) const {
  if (!camSettings) return {};
  return CanvasLocal(XY(camSettings->WorldToScreenPoint(Vec3{world.x, world.y, 0})));
}

Vec2 EditorManag::WorldOf(Vec2 screen) const {
  if (!camSettings) return screen;
  return XY(camSettings->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}));
}

// Must run before a handler reads cursorWorld() or cursorLocal_. If the world point is not finite
// the cursor stays where it was, so cursorWorld() still gives a usable place.
void EditorManag::PlaceCursor(Vec2 screen, Vec2& local) {
  local = CanvasLocal(screen);
  cursorLocal_ = local;
  const Vec2 w = WorldOf(screen);
  if (cursor && Finite(w)) cursor->SetPosition(Vec3{w.x, w.y, 0});
}

Vec2 EditorManag::cursorWorld() const { return cursor ? XY(cursor->position()) : Vec2{}; }

// --- work area presses ------------------------------------------------------------------------

void EditorManag::PointerDown() {
  if (test) {
    Show(confirm, false);
    return;
  }
  if (bgPanel && bgPanel->activeSelf()) quitBgnWithoutApply();
  // With the tile list open a press only closes it. Returning before clickScreen is set makes
  // Update ignore the rest of that touch.
  if (TileList && TileList->activeSelf()) {
    RemoveTiles();
    Show(confirm, false);
    return;
  }
  clickScreen = true;
  endClickScreen = false;
  // Only the first finger is followed.
  if (Input::touchCount() > 0 && Input::touches()[0].phase == TouchPhase::Began) {
    // Both flags are cleared before pickTile, which sets touchtileBegin again if an element lies
    // under the finger.
    touchtileBegin = false;
    touchtileEnd = false;
    pickTile(Input::touches()[0].position);
  }
  Show(RemoveTest[kPanelSlot], false);
  Show(RemoveTest[kPanelButtonSlot], true);
  Show(confirm, false);
}

void EditorManag::PointerUp() {
  if (test) return;
  // Counts as an end only if the press began on the work area. Update requires this flag for the
  // Ended and Canceled phases, because clickScreen is already false by then.
  if (clickScreen && !endClickScreen) endClickScreen = true;
  clickScreen = false;
  if (Input::touchCount() == 0) return;
  const Touch& t = Input::touches()[0];
  if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && touchtileBegin && endClickScreen) {
    touchtileEnd = false;
    toggleTile(t.position);
  }
}

void EditorManag::pickTile(Vec2 p) {
  const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(WorldOf(p), Physics2D::kAllLayers, true);
  // A separate pass over all hits, so an interface collider blocks the pick even if an element
  // comes before it in the list.
  for (Collider2D* c : hits)
    if (c && c->gameObject()->layer() == kEditorInterfaceLayer) {
      ScheduleSpare();
      return;
    }
  if (OPTION == EditorTool::kPlace || OPTION == EditorTool::kTestPlay) return;
  for (Collider2D* c : hits)
    if (Tile* t = TileOf(c)) {
      tileSelect = Ref<GameObject>(t->gameObject());
      touchtileBegin = true;
      // The camera position at the press lets toggleTile tell a tap from a pan.
      posSelect = cam ? XY(cam->position()) : Vec2{};
      return;
    }
}

void EditorManag::toggleTile(Vec2 p) {
  Tile* found = nullptr;
  for (Collider2D* c : Physics2D::OverlapPointAll(WorldOf(p), Physics2D::kAllLayers, true))
    if ((found = TileOf(c))) break;
  if (!found || OPTION == EditorTool::kBox) return;
  const Vec2 camAt = cam ? XY(cam->position()) : Vec2{};
  // A tap requires the camera to have moved less than about 3.2 units since the press, and the
  // same element to be under the finger at both ends.
  if ((posSelect - camAt).sqrMagnitude() >= kTune.stillCameraSqr) return;
  GameObject* g = found->gameObject();
  if (tileSelect.get() != g) return;
  Play(button_select);
  touchtileEnd = true;
  if (IsSelected(g)) {
    // Deselecting also needs the finger to end within about 3.2 pixels of where it began, so
    // dragging a selected element leaves it selected.
    if ((startPos - startPosClick).sqrMagnitude() < kTune.stillFingerSqr) Unselect(g);
  } else {
    Select(g);
  }
}

// --- the frame ----------------------------------------------------------------------------------

void EditorManag::Update() {
  selectTiles.erase(std::remove_if(selectTiles.begin(), selectTiles.end(), [](const Ref<GameObject>& r) { return !r; }),
                    selectTiles.end());
  Show(Median ? Median->gameObject() : nullptr, !selectTiles.empty());
  if (selectTiles.empty()) desetSelectedObject();
  // The pop-up of the level list closed by itself (a tap outside it).
  if (selectTab && mapList && !mapList->IsExpanded()) {
    mapList->gameObject()->SetActive(false);
    selectTab = false;
  }
  if (cam) {
    Vec3 c = cam->position();
    if (c.y < kTune.lowestCameraY) {
      // Eases the camera back above the lower limit by a fraction of the gap in each frame: at -27
      // with a step of 0.02 it rises 0.2, to -26.8, and ever more slowly after that.
      c.y += (kTune.lowestCameraY - c.y) * Time::fixedDeltaTime();
      cam->SetPosition(c);
    }
  }
  // Counts frames, repeating the placement in each one. It comes before the check of test, so it
  // also runs while the level is being played.
  if (charReset > 0) {
    --charReset;
    PutCharacterAtSpawn();
  }
  if (test || Input::touchCount() == 0) return;
  const Touch t = Input::touches()[0];
  switch (t.phase) {
    case TouchPhase::Began:
      if (clickScreen) TouchDown(t);
      break;
    case TouchPhase::Moved:
      if (clickScreen) TouchMoved(t);
      break;
    case TouchPhase::Stationary:
      if (clickScreen) TouchStill(t);
      break;
    case TouchPhase::Ended:
      if (endClickScreen) TouchReleased();
      break;
    case TouchPhase::Canceled:
      if (endClickScreen) TouchCancelled();
      break;
  }
}

void EditorManag::TouchDown(const Touch& t) {
  PlaceCursor(t.position, touc);
  // startPosClick keeps the place of the press while startPos follows the finger; toggleTile
  // compares the two.
  startPos = startPosClick = t.position;
  const Vec2 at = cursorWorld();
  switch (OPTION) {
    case EditorTool::kMove:
    case EditorTool::kRotate:
      touc2 = pastPos = touc;
      pres = past = at;
      pointMedian = {};
      // The world point the finger has grabbed; panning keeps it under the finger.
      camPoint = WorldOf(startPos);
      if (!selectTiles.empty()) setMedianPoint();
      break;
    case EditorTool::kBox:
      if (SelectZone) {
        SelectZone->gameObject()->SetActive(true);
        // Starts at zero size, so the box of the previous gesture does not flash up.
        SelectZone->SetLocalScale(Vec3{0, 0, 1});
        SelectZone->SetPosition(Vec3{at.x, at.y, 0});
      }
      tileBegin = at;
      break;
    case EditorTool::kPlace: {
      // The range check protects the lookups in both tiles and scalable below.
      if (Type < 0 || Type >= static_cast<int>(tiles.size()) || IsMarkerKind(Type)) {
        Log::Warn("EditorManag: kind ", Type, " cannot be placed");
        break;
      }
      // A stretchable kind starts at a snapped corner with zero scale and grows with the drag;
      // other kinds keep the template's scale and follow the finger.
      const bool stretch = scalable[static_cast<size_t>(Type)];
      tileBegin = stretch ? Vec2{Grid25(at.x), Grid25(at.y)} : at;
      GameObject* g = stretch ? Instantiate(tiles[static_cast<size_t>(Type)], Vec3{tileBegin.x, tileBegin.y, 0}, 0,
                                            Vec3{0, 0, 0})
                              : Instantiate(tiles[static_cast<size_t>(Type)], Vec3{tileBegin.x, tileBegin.y, 0}, 0);
      tile = Ref<GameObject>(g);
      CreateTile = g != nullptr;
      Play(button_place1);
      break;
    }
    default: break;
  }
}

void EditorManag::TouchMoved(const Touch& t) {
  PlaceCursor(t.position, touc2);
  startPos = t.position;
  pres = cursorWorld();
  switch (OPTION) {
    case EditorTool::kMove: {
      if (selectTiles.empty()) {
        // If the finger is more than 10 units from the grabbed point, that point is taken afresh,
        // which prevents one large jump of the camera.
        if ((camPoint - WorldOf(startPos)).sqrMagnitude() > kTune.reanchorSqr) {
          touc2 = pastPos = cursorLocal_;
          pres = past = cursorWorld();
          pointMedian = {};
          camPoint = WorldOf(startPos);
        }
        const Vec2 world = WorldOf(t.position);
        if (cam) {
          const Vec3 c = cam->position();
          // Shifts the camera by the distance between the grabbed point and the finger: with
          // camPoint.x 12, the finger over 15 and the camera at 4, it goes to 1, and 12 is under
          // the finger again.
          const Vec2 to{camPoint.x - world.x + c.x, camPoint.y - world.y + c.y};
          if (Finite(to)) cam->SetPosition(Vec3{to.x, to.y, -10});
        }
      } else {
        const Vec2 d = pres - past;
        // Steps of about 5.5 units or more are dropped as jumps.
        if (Finite(d) && d.sqrMagnitude() < kTune.moveStepSqr)
          for (const auto& r : selectTiles)
            if (GameObject* g = r.get()) g->transform()->Translate(Vec3{d.x, d.y, 0});
        EdgeScroll(t.position, kMoveScroll);
      }
      pastPos = cursorLocal_;
      // Moves on even when the step was dropped, so the next step starts from the present place
      // and does not make up for the jump.
      past = cursorWorld();
      break;
    }
    case EditorTool::kRotate: {
      if (!selectTiles.empty()) {
        setMedianPoint();
        // Converted to canvas units because touc2 and pastPos are in them; an angle taken across
        // two spaces would be wrong.
        const Vec2 m = Median ? CanvasLocalOfWorld(XY(Median->position())) : CanvasLocalOfWorld(pointMedian);
        float a = Vec2::SignedAngle(touc2 - m, (pastPos - m) * (Time::deltaTime() * kTune.rotateFactor));
        if (!std::isfinite(a)) a = 0;
        // The angle runs from the present arm to the previous one, so it is negated: an arm going
        // from 30 to 50 degrees gives -20, and the selection turns by +20.
        TurnSelection(-a);
        if (Median) Median->SetPosition(Vec3{pointMedian.x, pointMedian.y, 0});
      }
      pastPos = cursorLocal_;
      break;
    }
    case EditorTool::kBox:
      tileEnd = cursorWorld();
      if (SelectZone) {
        if (!SelectZone->gameObject()->activeSelf()) {
          SelectZone->gameObject()->SetActive(true);
          SelectZone->SetLocalScale(Vec3{0, 0, 1});
        }
        // Sizes may be negative: dragging from (10, 10) to (4, 2) gives scale (-6, -8) around the
        // centre (7, 6). BoxRelease takes absolute values before the overlap test.
        const Vec2 s = tileEnd - tileBegin, mid = (tileEnd + tileBegin) * 0.5f;
        SelectZone->SetLocalScale(Vec3{s.x, s.y, 1});
        SelectZone->SetPosition(Vec3{mid.x, mid.y, 0});
      }
      EdgeScroll(t.position, kBoxScroll);
      break;
    case EditorTool::kPlace:
      if (CreateTile) {
        PlacementStep();
        EdgeScroll(t.position, kPlaceScroll);
      }
      break;
    default: break;
  }
}

void EditorManag::TouchStill(const Touch& t) {
  // Keeps the edge scroll going while the finger rests and no Moved phase arrives. The moving tool
  // has no branch here, so it scrolls only while the finger moves.
  if (OPTION == EditorTool::kBox) {
    tileEnd = cursorWorld();
    if (SelectZone) {
      const Vec2 s = tileEnd - tileBegin, mid = (tileEnd + tileBegin) * 0.5f;
      SelectZone->SetLocalScale(Vec3{s.x, s.y, 1});
      SelectZone->SetPosition(Vec3{mid.x, mid.y, 0});
    }
    EdgeScroll(t.position, kPlaceScroll);
  } else if (OPTION == EditorTool::kPlace && CreateTile) {
    PlacementStep();
    EdgeScroll(t.position, kPlaceScroll);
  }
}

void EditorManag::PlacementStep() {
  GameObject* g = tile.get();
  if (!g) return;
  const Vec2 at = cursorWorld();
  tileEnd = {Grid25(at.x), Grid25(at.y)};
  if (!scalable[static_cast<size_t>(Type)]) {
    g->transform()->SetPosition(Vec3{tileEnd.x, tileEnd.y, 0});
    return;
  }
  auto apply = [&] {
    const Vec2 s = tileEnd - tileBegin, mid = (tileEnd + tileBegin) * 0.5f;
    g->transform()->SetLocalScale(Vec3{s.x, s.y, 0});
    g->transform()->SetPosition(Vec3{mid.x, mid.y, 0});
  };
  apply();
  const Vec3 s = g->transform()->localScale();
  // Both corners can snap to the same line, which would leave a flat element. The end is then
  // pushed 2 units on each axis towards the finger and snapped again: from (10, 10) with the
  // finger right and below, it aims for (12, 8). An axis without any offset goes to the negative
  // side.
  if (std::fabs(s.x) < 0.1f || std::fabs(s.y) < 0.1f) {
    const Vec2 d = (at - tileBegin).normalized();  // a zero vector stays zero
    tileEnd += Vec2{d.x > 0 ? 2.f : -2.f, d.y > 0 ? 2.f : -2.f};
    tileEnd = {Grid25(tileEnd.x), Grid25(tileEnd.y)};
    apply();
  }
}

void EditorManag::EdgeScroll(Vec2 screen, const EdgeScrollTable& k) {
  // Checked first because both sizes are divisors below.
  if (!cam || Screen::width() <= 0 || Screen::height() <= 0) return;
  const float x = screen.x / static_cast<float>(Screen::width()) * 100.f;
  const float y = screen.y / static_cast<float>(Screen::height()) * 100.f;
  const float dt = Time::deltaTime();
  Vec3 c = cam->position();
  // Speed in units per second is the distance from the base in percent: with a threshold of 10 and
  // a base of 30, a finger at 5 moves the camera at 25. The four tests are independent, so a
  // corner scrolls on both axes.
  if (x < k.leftAt) c.x -= (k.leftBase - x) * dt;
  if (x > k.rightAt) c.x += (x - k.rightBase) * dt;
  if (y < k.downAt) c.y -= (k.downBase - y) * dt;
  if (y > k.upAt) c.y += (y - k.upBase) * dt;
  if (std::isfinite(c.x) && std::isfinite(c.y)) cam->SetPosition(c);
}

void EditorManag::TouchReleased() {
  if (OPTION == EditorTool::kMove && !selectTiles.empty()) {
    if (GameObject* first = selectTiles.front().get()) {
      const Vec2 p = XY(first->transform()->position());
      // The first element alone is snapped, and its offset is applied to the whole selection, so
      // the distances between the elements are kept.
      const Vec2 off = Vec2{Grid125(p.x), Grid125(p.y)} - p;
      for (const auto& r : selectTiles)
        if (GameObject* g = r.get()) g->transform()->Translate(Vec3{off.x, off.y, 0});
      setMedianPoint();
    }
  } else if (OPTION == EditorTool::kBox) {
    BoxRelease();
  } else if (OPTION == EditorTool::kPlace) {
    if (tile) EndPlacement();
    Play(button_place2);
  }
  // Ends the gesture, so PlacementStep is not called again until TouchDown has created another
  // element.
  CreateTile = false;
  if (!selectTiles.empty()) setSelectedObject();
  else desetSelectedObject();
}

// A lost touch ends a placement as a release does; a box is dropped without toggling.
void EditorManag::TouchCancelled() {
  CreateTile = false;
  if (tile) EndPlacement();
  if (SelectZone) SelectZone->gameObject()->SetActive(false);
  if (!selectTiles.empty()) setSelectedObject();
  else desetSelectedObject();
}

void EditorManag::EndPlacement() {
  GameObject* g = tile.get();
  // Emptied before anything else, so a second end of the same gesture finds nothing to finish.
  tile = Ref<GameObject>();
  if (!g) return;
  ClearSelection();
  Vec3 p = g->transform()->position();
  // A random depth makes it unlikely that two overlapping elements share the same z.
  p.z = Random::Global().Range(-1.f, 1.f);
  g->transform()->SetPosition(p);
  Vec3 s = g->transform()->localScale();
  // Drops an element that was hardly drawn: scale (0.5, 0.2, 0) gives 0.29, below 0.3.
  // PlacementStep sets the z scale to 0 for stretched kinds, so only width and height count for
  // them. A tap that has just toggled an element also cancels the placement.
  if (s.x * s.x + s.y * s.y + s.z * s.z < kTune.smallestPlacedSqr || touchtileEnd) {
    Destroy(g);
    return;
  }
  // Compares absolute values, since a drag to the left or down gives a negative scale. With a
  // minSize of 1, a width of -0.4 becomes 1, while -3 stays as it is.
  if (std::fabs(s.x) < minSize) s = Vec3{minSize, s.y, 1};
  if (std::fabs(s.y) < minSize) s = Vec3{s.x, minSize, 1};
  g->transform()->SetLocalScale(s);
  Select(g);
}

// Every element under the box toggles once, however many colliders it has.
void EditorManag::BoxRelease() {
  std::vector<Collider2D*> hits;
  if (SelectZone) {
    const Vec2 centre = XY(SelectZone->position());
    const Vec3 s = SelectZone->localScale();
    const Vec2 size{std::fabs(s.x), std::fabs(s.y)};
    // A box without area, as after a plain tap, is tested as a point, so it can still toggle what
    // lies under it.
    hits = size.x > 1e-4f && size.y > 1e-4f
               ? Physics2D::OverlapBoxAll(centre, size, 0, Physics2D::LayerBit(Layers::kGround), true)
               : Physics2D::OverlapPointAll(centre, Physics2D::LayerBit(Layers::kGround), true);
  }
  std::unordered_set<GameObject*> seen;
  for (Collider2D* c : hits) {
    Tile* t = TileOf(c);
    // Recorded before toggling; otherwise an element with two colliders would be selected by the
    // first and unselected by the second.
    if (!t || !seen.insert(t->gameObject()).second) continue;
    GameObject* g = t->gameObject();
    if (IsSelected(g)) {
      Unselect(g);
    } else {
      touchtileEnd = true;
      Select(g);
    }
  }
  if (!seen.empty()) {
    Play(button_select);
  } else {
    Play(button_null);
    // A box over nothing is the gesture for dropping the whole selection.
    ClearSelection();
  }
  if (SelectZone) SelectZone->gameObject()->SetActive(false);
}

// --- the work-area surface ----------------------------------------------------------------------

void EditorWorkArea::OnPointerDown(const UiPointerEvent& e) {
  // held_ is -1 while no finger is down, which relies on pointer ids being zero or more.
  if (held_ >= 0) return;  // only the first finger is followed
  held_ = e.pointerId;
  if (manag) manag->PointerDown();
}

void EditorWorkArea::OnPointerUp(const UiPointerEvent& e) {
  // The release of another finger is ignored, so it cannot end the gesture of the one being
  // followed.
  if (e.pointerId != held_) return;
  held_ = -1;
  if (manag) manag->PointerUp();
}

}  // namespace game
