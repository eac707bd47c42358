/*
 * Builds the level editor scene in code and wires it to one EditorManag, which the helpers here
 * fill with pointers to the objects they create. BuildEditorScene makes the camera, the persistent
 * state if none lives yet, and the controller, then calls the helpers for the world objects, the
 * canvas and its groups of controls. Nothing is edited here: button callbacks keep the controller
 * pointer and call its methods when clicked. Order matters, because the templates, the current
 * kind and the looks must be set before the controls that read them, and because later siblings on
 * the canvas lie over earlier ones.
 */
#include "scenes/EditorScene.h"

#include <functional>
#include <string>

#include "editor/editing/EditorManag.h"
#include "editor/editing/ScreenHelpers.h"
#include "editor/levelfile/SaveManager.h"
#include "editor/tiles/LevelInputTest.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/state/GameManager.h"
#include "menus/AdManager.h"
#include "scenes/EditorSkyPanel.h"
#include "scenes/EditorTestPlay.h"
#include "scenes/MenuScene.h"

namespace game {

namespace {

// Two scales are mixed here. Button sizes, tool, command and kind measures are canvas units, while
// startZoom, minSize, spawnSign and spawnX are world units, so a canvas value can't be reused for
// a world object.
struct EditorSceneTuning {
  Color sky{0.16f, 0.2f, 0.28f, 1};
  Color button{0.92f, 0.92f, 0.92f, 1};
  Color command{1, 0.8f, 0.45f, 1};
  Color panel{0.1f, 0.12f, 0.18f, 0.92f};
  Color median{1, 0.45f, 0.1f, 1};
  Color zone{0.3f, 0.6f, 1, 0.3f};
  Color sign{0.9f, 0.9f, 1, 0.35f};
  float startZoom = 20;
  int zoomStep = 10;
  float minSize = 1;
  Vec2 toolSize{150, 62};
  float toolX = 85;       // from the left edge
  float toolTop = 195;    // first tool's y
  float toolGap = 74;
  Vec2 commandSize{175, 62};
  float commandY = 45;    // from the bottom edge
  Vec2 kindSize{170, 70};
  int kindColumns = 6;
  Vec2 spawnSign{1.5f, 2.5f};
  float spawnX = 10;  // the signs stand at the neutral spawn height
  float coverSeconds = 0.3f;  // of the cover's curve (one unit a second at the usual step)
};
constexpr EditorSceneTuning kEd{};

// The kinds' names on the palette, by kind (markers have no button).
constexpr const char* kKindLabels[TileKind::kCount] = {
    "GROUND",   "LOOSE",  "SURFACE", "BREAKS",  "BLINKS",  "SHRINKS",  "STILL",   "FALLS",   "MOVER A", "MOVER B",
    "SWING",    "STILL 2", "LINKED", "WHEEL",   "FIXED",   "SWITCH",   "DRIVEN A", "DRIVEN B", "MOVE",   "TURN A",
    "TURN B",   "STOP",   "",        "BLINKS 2", "LOOSE GROUND", "",    "",        ""};

// The callback runs long after the builder has returned, so it must capture by value: a reference
// to a builder's local would dangle by the first click.
Button* Btn(Scene& s, const char* name, RectTransform* parent, Vec2 size, Vec2 pos, const std::string& label, Color c,
            std::function<void()> onClick) {
  Button* b = Ui::CreateButton(s, name, parent, size, pos, label, c);
  b->onClick.AddListener(std::move(onClick));
  return b;
}

// Makes a zero-size group pinned to one point of its parent, so that its children's positions are
// offsets from that edge whatever the screen's shape. With anchor {0, 0.5} a tool at x 85 stays 85
// units from the left edge on narrow and wide screens alike.
RectTransform* Anchored(Scene& s, const char* name, RectTransform* parent, Vec2 anchor) {
  RectTransform* rt = CreateUiObject(s, name, parent, {0, 0}, {});
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

GameObject* WorldBox(Scene& s, const char* name, Vec2 size, Color c, int order) {
  GameObject* g = s.CreateGameObject(name);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(size.x, size.y);
  sr->color = c;
  sr->sortingOrder = order;
  return g;
}

// What the scene reads of each kind's template: its colour and whether it stretches.
struct KindLook {
  // The defaults stand for a kind whose template gives no Tile: white, and free to stretch.
  Color colour = Color::white();
  bool stretch = true;
};
// A template is known here by its name, so its look can be read only from a live copy. Each kind
// is instantiated once, read and thrown away; m->tiles must therefore be filled first, with an
// entry for each kind number.
std::array<KindLook, TileKind::kCount> ReadTemplates(EditorManag* m) {
  std::array<KindLook, TileKind::kCount> out{};
  for (int k = 0; k < TileKind::kCount; ++k) {
    // Ten thousand units below the origin, so that the short-lived copy can't touch or show among
    // the editor's own objects.
    GameObject* g = Instantiate(m->tiles[static_cast<size_t>(k)], Vec3{0, -1e4f, 0}, 0);
    Tile* t = g ? g->GetComponent<Tile>() : nullptr;
    if (t) out[static_cast<size_t>(k)] = {t->sp ? t->sp->color : Color::white(), t->scalable};
    if (g) {
      // Switched off before it is destroyed, so the copy is already inactive whenever the engine
      // gets round to removing it.
      g->SetActive(false);
      Destroy(g);
    }
  }
  return out;
}

// Stacks the left column downwards from toolTop in steps of toolGap: the four tools at y 195, 121,
// 47 and -27, then PLACE at -101 and KINDS at -175. A tool added to the table pushes the last two
// down by 74.
void BuildTools(Scene& s, RectTransform* area, EditorManag* m, const std::array<KindLook, TileKind::kCount>& looks) {
  RectTransform* left = Anchored(s, "Tools", area, {0, 0.5f});
  struct Tool {
    const char* name;
    const char* label;
    int option;
  };
  const Tool tools[] = {{EditorControls::kMove, "MOVE", 0},
                        {EditorControls::kRotate, "ROTATE", 1},
                        {EditorControls::kSelect, "SELECT", 2},
                        {EditorControls::kBox, "BOX", 3}};
  float y = kEd.toolTop;
  for (const Tool& t : tools) {
    // Copied out of the table because the callback outlives it: t refers to a local array that is
    // gone once this function returns.
    const int option = t.option;
    Button* b = Btn(s, t.name, left, kEd.toolSize, {kEd.toolX, y}, t.label, kEd.button, [m, option] { m->SetObject(option); });
    // Pushed in table order, so Icon[n] is the button of option n. Reordering the rows without
    // their option numbers would break that match. PLACE stays out of the list and goes to
    // IconTile.
    m->Icon.push_back(b->GetComponent<Image>());
    y -= kEd.toolGap;
  }
  Button* place = Btn(s, EditorControls::kPlace, left, kEd.toolSize, {kEd.toolX, y}, "PLACE", kEd.button,
                      [m] { m->SetObject(EditorTool::kPlace); });
  m->IconTile = place->GetComponent<Image>();
  // The swatch starts with the colour of the current kind, so m->Type must already hold a valid
  // kind number when the tools are built.
  m->TileUsed = Ui::CreateImage(s, "TileUsed", place->GetComponent<RectTransform>(), {18, 18}, {-58, 0},
                                looks[static_cast<size_t>(m->Type)].colour);
  m->TileUsed->raycastTarget = false;
  y -= kEd.toolGap;
  m->TileButton = Btn(s, EditorControls::kPalette, left, kEd.toolSize, {kEd.toolX, y}, "KINDS", kEd.command,
                      [m] { m->afficheTile(); })
                      ->gameObject();
}

void BuildCommands(Scene& s, RectTransform* area, EditorManag* m) {
  RectTransform* bottom = Anchored(s, "Commands", area, {0.5f, 0});
  struct Command {
    const char* name;
    const char* label;
    void (EditorManag::*run)();
  };
  const Command commands[] = {{EditorControls::kCopy, "COPY", &EditorManag::copy},
                              {EditorControls::kErase, "ERASE", &EditorManag::Erase},
                              {EditorControls::kMirrorX, "MIRROR <>", &EditorManag::flipX},
                              {EditorControls::kMirrorY, "MIRROR ^v", &EditorManag::flipY},
                              {EditorControls::kTurnLeft, "TURN +15", &EditorManag::rotate45},
                              {EditorControls::kTurnRight, "TURN -15", &EditorManag::rotateM45}};
  const float gap = kEd.commandSize.x + 14;
  // Centres six buttons: the gap is 175 + 14 = 189, so the centres run from -472.5 to 472.5. The
  // 2.5 is (6 - 1) / 2 and must follow the number of commands.
  float x = -gap * 2.5f;
  for (const Command& c : commands) {
    auto run = c.run;
    Button* b = Btn(s, c.name, bottom, kEd.commandSize, {x, kEd.commandY}, c.label, kEd.command, [m, run] { (m->*run)(); });
    // These act on a selection, and there is none at the start, so they begin hidden. The
    // controller gets them through selectOption, in table order.
    b->gameObject()->SetActive(false);
    m->selectOption.push_back(b->gameObject());
    x += gap;
  }
}

void BuildViewButtons(Scene& s, RectTransform* area, EditorManag* m) {
  RectTransform* right = Anchored(s, "View", area, {1, 0.5f});
  // A copy for the callbacks. ZOOM - passes +10 and ZOOM + passes -10, the direction of the
  // camera's orthographic size, where a larger value shows more of the level and so makes it look
  // smaller.
  const int step = kEd.zoomStep;
  m->RemoveTest[EditorManag::kZoomOutSlot] =
      Btn(s, EditorControls::kZoomOut, right, kEd.toolSize, {-kEd.toolX, kEd.toolTop}, "ZOOM -", kEd.button,
          [m, step] { m->zoom(step); })
          ->gameObject();
  m->RemoveTest[EditorManag::kZoomInSlot] =
      Btn(s, EditorControls::kZoomIn, right, kEd.toolSize, {-kEd.toolX, kEd.toolTop - kEd.toolGap}, "ZOOM +",
          kEd.button, [m, step] { m->zoom(-step); })
          ->gameObject();
  // The panel that a touch on the work area closes; it holds the way back to the menu.
  GameObject* more = Btn(s, EditorControls::kMore, right, kEd.toolSize, {-kEd.toolX, -kEd.toolTop}, "MORE",
                         kEd.button, [] {})
                         ->gameObject();
  Image* panel = Ui::CreateImage(s, "MorePanel", right, {200, 120}, {-120, -kEd.toolTop + 40}, kEd.panel);
  // Kept as a replaceable function on the controller. The MENU button calls m->leave when clicked
  // and doesn't copy it, so a function assigned later takes effect without rebuilding the button.
  m->leave = [] {
    // The editor can be opened on its own, with no menu scene registered; then the button only
    // logs, and the editor stays open.
    if (Engine::HasScene(kMenuSceneNumber)) Engine::Get().LoadScene(kMenuSceneNumber);
    else Log::Info("EditorManag: no menu in this run");
  };
  Btn(s, EditorControls::kMenu, panel->rectTransform(), kEd.toolSize, {0, 0}, "MENU", kEd.command, [m] { m->leave(); });
  panel->gameObject()->SetActive(false);
  // Added after creation because the callback needs the button's own object. MORE hides itself as
  // the panel opens, since the two overlap in the lower right corner: the panel spans y -215 to
  // -95 and the button is centred at -195.
  more->GetComponent<Button>()->onClick.AddListener([m, more] {
    // The slot is read at the click, not now: it is filled a few lines further down.
    if (m->RemoveTest[EditorManag::kPanelSlot]) m->RemoveTest[EditorManag::kPanelSlot]->SetActive(true);
    more->SetActive(false);
  });
  m->RemoveTest[EditorManag::kPanelSlot] = panel->gameObject();
  m->RemoveTest[EditorManag::kPanelButtonSlot] = more;
  Btn(s, EditorControls::kSpawnUp, right, kEd.toolSize, {-kEd.toolX, kEd.toolTop - 2 * kEd.toolGap}, "SPAWN ^", kEd.button,
      [m] { m->upSpawn(); });
  Btn(s, EditorControls::kSpawnDown, right, kEd.toolSize, {-kEd.toolX, kEd.toolTop - 3 * kEd.toolGap}, "SPAWN v",
      kEd.button, [m] { m->downSpawn(); });
}

// The level bar at the top: storage commands, the list, the name, the prompts and messages.
void BuildLevelBar(Scene& s, RectTransform* area, EditorManag* m) {
  namespace C = EditorControls;
  RectTransform* top = Anchored(s, "LevelBar", area, {0.5f, 1});
  struct Command {
    const char* name;
    const char* label;
    void (EditorManag::*run)();
  };
  const Command commands[] = {{C::kSave, "SAVE", &EditorManag::SaveMap},        {C::kSaveAs, "SAVE AS", &EditorManag::copyMap},
                              {C::kNew, "NEW", &EditorManag::CreateNewMap},     {C::kLoad, "LEVELS", &EditorManag::LoadMap},
                              {C::kDelete, "DELETE", &EditorManag::ShowDeleteMapScreen}, {C::kLeave, "LEAVE", &EditorManag::quit}};
  const Vec2 size{130, 50};
  const float gap = size.x + 10;
  // The same centring as for the commands: a gap of 140 puts the six buttons from -350 to 350.
  float x = -gap * 2.5f;
  for (const Command& c : commands) {
    auto run = c.run;
    Btn(s, c.name, top, size, {x, -35}, c.label, kEd.button, [m, run] { (m->*run)(); });
    x += gap;
  }
  m->MapNum = Ui::CreateText(s, C::kLevelName, top, {400, 36}, {0, -85}, "", 24);
  // Texts that only inform let touches through, so a drag begun on one still reaches what lies
  // behind it.
  m->MapNum->raycastTarget = false;
  m->message = Ui::CreateText(s, C::kMessage, top, {900, 30}, {0, -118}, "", 18);
  m->message->raycastTarget = false;
  m->message->color = Color(1, 0.75f, 0.5f, 1);

  // Half a gap right of centre is x 70, where the fourth button, LEVELS, stands (-350 + 3 * 140),
  // so the list opens under the button that asks for it.
  m->mapList = Ui::CreateDropdown(s, C::kLevelList, top, {320, 46}, {gap * 0.5f, -90});
  m->mapList->onValueChanged.AddListener([m](int i) { m->mapChosen(i); });
  m->mapList->gameObject()->SetActive(false);

  m->mapTextInput = Ui::CreateInputField(s, C::kNameField, top, {420, 50}, {0, -160}, "level name, then Enter");
  m->mapTextInput->onEndEdit.AddListener([m](const std::string& t) { m->endEditFileName(t); });
  m->mapTextInput->gameObject()->SetActive(false);

  // Yes/no for a new level or leaving, and for deletion.
  auto panel = [&](const char* name, const char* question, const char* yes, const char* no, std::function<void()> onYes,
                   std::function<void()> onNo) {
    // Shared by both questions. The enclosing lambda captures by reference, which holds because it
    // is called only inside this function; the handlers it passes on capture m by value.
    Image* p = Ui::CreateImage(s, name, area, {460, 170}, {0, 40}, kEd.panel);
    Text* q = Ui::CreateText(s, "Question", p->rectTransform(), {440, 50}, {0, 40}, question, 22);
    q->raycastTarget = false;
    Btn(s, yes, p->rectTransform(), {150, 56}, {-90, -35}, "YES", kEd.command, std::move(onYes));
    Btn(s, no, p->rectTransform(), {150, 56}, {90, -35}, "NO", kEd.button, std::move(onNo));
    p->gameObject()->SetActive(false);
    return p->gameObject();
  };
  // NO reads m->confirm when clicked. It couldn't capture the panel itself, which doesn't exist
  // until this call returns.
  m->confirm = panel(C::kConfirm, "Are you sure? Unsaved changes are lost", C::kConfirmYes, C::kConfirmNo,
                     [m] { m->confirmF(); }, [m] { m->confirm->SetActive(false); });
  m->DeleteMapScreen = panel(C::kDeletePanel, "Delete this level for good?", C::kDeleteYes, C::kDeleteNo,
                             [m] { m->DeleteMap(); }, [m] { m->RemoveDeleteMapScreen(); });
}

void BuildPalette(Scene& s, RectTransform* area, EditorManag* m, const std::array<KindLook, TileKind::kCount>& looks) {
  // Counted first because the panel's height and the vertical centring need the number of rows.
  // This filter must stay the same as the one in the loop below, or buttons would fall outside the
  // panel.
  int count = 0;
  for (int k = 0; k < TileKind::kCount; ++k) count += IsMarkerKind(k) ? 0 : 1;
  // Division rounded up: 24 kinds give (24 + 5) / 6 = 4 rows, and a 25th would open a fifth.
  const int rows = (count + kEd.kindColumns - 1) / kEd.kindColumns;
  const Vec2 cell{kEd.kindSize.x + 10, kEd.kindSize.y + 10};
  Image* panel = Ui::CreateImage(s, EditorControls::kPalettePanel, area,
                                 {cell.x * static_cast<float>(kEd.kindColumns) + 20, cell.y * static_cast<float>(rows) + 20},
                                 {0, 20}, kEd.panel);
  // Counts the buttons placed, while k is the kind number. Placing by i leaves no hole in the grid
  // where a marker kind is skipped.
  int i = 0;
  for (int k = 0; k < TileKind::kCount; ++k) {
    if (IsMarkerKind(k)) continue;
    const int col = i % kEd.kindColumns, row = i / kEd.kindColumns;
    // Centres the grid on the panel, with row 0 at the top. Cells are 180 by 80, so with four rows
    // the first button is at x -2.5 * 180 = -450 and y 1.5 * 80 = 120.
    const Vec2 pos{(static_cast<float>(col) - (kEd.kindColumns - 1) * 0.5f) * cell.x,
                   ((rows - 1) * 0.5f - static_cast<float>(row)) * cell.y};
    const std::string name = std::string(EditorControls::kKindPrefix) + std::to_string(k);
    Image* back = Ui::CreateImage(s, name, panel->rectTransform(), kEd.kindSize, pos, Color::white());
    auto* button = back->gameObject()->AddComponent<Button>();
    // The kind number travels with the button, since the click hands over just the button's
    // transform.
    back->gameObject()->AddComponent<tileButtonNum>()->num = k;
    // The first child shows the kind.
    Image* swatch = Ui::CreateImage(s, "Kind", back->rectTransform(), {30, 30}, {-62, 0}, looks[static_cast<size_t>(k)].colour);
    swatch->raycastTarget = false;
    if (k == TileKind::kWheel) swatch->shape = Image::Shape::Circle;
    Text* label = Ui::CreateText(s, "Label", back->rectTransform(), {120, 60}, {18, 0}, kKindLabels[k], 17);
    label->raycastTarget = false;
    Transform* tr = back->transform();
    button->onClick.AddListener([m, tr] { m->ChooseTile(tr); });
    // Indexed by kind, not by place in the grid, so the slots of marker kinds are left as they
    // were.
    m->tilesBtn[static_cast<size_t>(k)] = back;
    ++i;
  }
  panel->gameObject()->SetActive(false);
  m->TileList = panel->gameObject();
}

// The objects that live in the level's space and not on the canvas. Their sorting orders stack
// them: spawn signs at 8, the selection box at 9, the median at 10 and the hint at 12.
void BuildWorld(Scene& s, EditorManag* m) {
  GameObject* cursor = s.CreateGameObject("Cursor");
  m->cursor = cursor->transform();
  GameObject* median = s.CreateGameObject("Median");
  auto* sr = median->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(0.6f);
  sr->color = kEd.median;
  sr->sortingOrder = 10;
  median->SetActive(false);
  m->Median = median->transform();
  // The box of a box selection: its collider carries no tag, so no pick takes it.
  GameObject* zone = WorldBox(s, "SelectZone", {1, 1}, kEd.zone, 9);
  zone->SetLayer(Layers::kNothing);
  // A trigger, so the box can lie over tiles without pushing them.
  zone->AddComponent<BoxCollider2D>()->SetTrigger(true);
  zone->SetActive(false);
  m->SelectZone = zone->transform();
  // Where the two fighters appear; a touch on them picks nothing.
  for (size_t i = 0; i < 2; ++i) {
    GameObject* sign = WorldBox(s, i == 0 ? "SpawnSignLeft" : "SpawnSignRight", kEd.spawnSign, kEd.sign, 8);
    sign->SetLayer(kEditorInterfaceLayer);
    sign->AddComponent<BoxCollider2D>()->SetSize(kEd.spawnSign);
    sign->transform()->SetPosition(Vec3{i == 0 ? -kEd.spawnX : kEd.spawnX, kNeutralSpawnY, 0});
    GameObject* caption = s.CreateGameObject("Caption", sign->transform());
    // 2.5 * 0.7 = 1.75 above the sign's centre, half a unit clear of its top edge at 1.25.
    caption->transform()->SetLocalPosition(Vec3{0, kEd.spawnSign.y * 0.7f, 0});
    auto* tm = caption->AddComponent<TextMesh>();
    tm->text = i == 0 ? "SPAWN 1" : "SPAWN 2";
    tm->anchor = TextAnchor::MiddleCenter;
    tm->characterSize = 0.6f;
    tm->sortingOrder = 8;
    m->RemoveTest[i == 0 ? EditorManag::kSpawnSign1 : EditorManag::kSpawnSign2] = sign;
  }
  // A first hint that fades away.
  GameObject* hint = s.CreateGameObject("Hint");
  hint->transform()->SetPosition(Vec3{0, 12, 0});
  auto* tm = hint->AddComponent<TextMesh>();
  tm->text = "Choose KINDS, then drag on the grid to place";
  tm->anchor = TextAnchor::MiddleCenter;
  tm->characterSize = 1.f;
  tm->sortingOrder = 12;
  auto* fade = hint->AddComponent<textMpDisap>();
  fade->tx = tm;
  // Holds at 1 up to 0.6 on the curve, which leaves time to read, then falls to 0 at 1.
  fade->curve = AnimationCurve::Linear(0.6f, 1, 1, 0);
}

// A light ripple that opens out from the centre behind the controls, under a black cover that
// fades in a third of a second.
GameObject* BuildRipple(Scene& s, RectTransform* root) {
  Image* circle = Ui::CreateImage(s, "EditorTransition", root, {40, 40}, {}, Color(1, 1, 1, 0.18f));
  circle->shape = Image::Shape::Circle;
  // The circle lies over the work area, so it must not take the touches meant for it.
  circle->raycastTarget = false;
  return circle->gameObject();
}

void BuildCover(Scene& s, RectTransform* root) {
  Image* cover = Ui::CreateImage(s, "OpeningCover", root, {0, 0}, {}, Color(0, 0, 0, 1));
  cover->rectTransform()->SetStretch();
  // The cover fills the screen and lies over the controls; as it takes no touches, they can be
  // used while it still fades.
  cover->raycastTarget = false;
  auto* fade = cover->gameObject()->AddComponent<cacheMp>();
  fade->tr = cover;
  fade->curve = AnimationCurve::Linear(0, 1, kEd.coverSeconds, 0);
}

}  // namespace

void BuildEditorScene(Scene& s) {
  GameObject* camGo = s.CreateGameObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition(Vec3{0, 0, -10});
  auto* camera = camGo->AddComponent<Camera>();
  camera->backgroundColor = kEd.sky;
  camera->orthographicSize = kEd.startZoom;

  // The persistent state first: the controller finds it by name when it wakes.
  // Opened without the menus: the persistent state with the advertisements it starts.
  if (!GameManager::instance) {
    // Skipped when an instance is already alive, so coming from another scene keeps its state and
    // makes no second one.
    GameObject* state = s.CreateGameObject(GameManager::kObjectName);
    state->AddComponent<GameManager>();
    state->AddComponent<AdManager>();
  }

  GameObject* go = s.CreateGameObject("EditorManag");
  auto* m = go->AddComponent<EditorManag>();
  m->source = go->AddComponent<AudioSource>();
  m->Methods = go->AddComponent<LevelInputTest>();
  m->saveManag = go->AddComponent<SaveManager>();
  m->tiles = TileTemplateNames();
  // The same names for both, so a kind number means the same template in the controller and in its
  // LevelInputTest.
  m->Methods->tiles = m->tiles;
  m->cam = camGo->transform();
  m->camSettings = camera;
  m->minSize = kEd.minSize;
  m->Type = TileKind::kPlain;
  m->button_option = ClipLibrary::Get("click");
  m->button_place1 = ClipLibrary::Get("place");
  m->button_place2 = ClipLibrary::Get("click2");
  m->button_zoom = ClipLibrary::Get("zoom");
  m->button_test1 = ClipLibrary::Get("bip2");
  m->button_select = ClipLibrary::Get("select");
  m->button_null = ClipLibrary::Get("wrong");
  m->othersSND = {ClipLibrary::Get("coin"), ClipLibrary::Get("whoosh"), ClipLibrary::Get("bip"), ClipLibrary::Get("bip2")};
  // Needs m->tiles from above. The result also feeds the tools' swatch and the palette, so the
  // templates are instantiated just once.
  const auto looks = ReadTemplates(m);
  for (size_t k = 0; k < looks.size(); ++k) m->scalable[k] = looks[k].stretch;

  BuildWorld(s, m);
  Canvas* canvas = CreateCanvas(s, "Canvas");
  RectTransform* root = canvas->GetComponent<RectTransform>();
  m->rectWidth = canvas->referenceResolution.x;
  // Behind every control: the work area takes what the controls do not.
  Image* work = Ui::CreateImage(s, EditorControls::kWorkArea, root, {0, 0}, {}, Color(0, 0, 0, 0));
  work->rectTransform()->SetStretch();
  work->gameObject()->AddComponent<EditorWorkArea>()->manag = m;
  m->editorTransition = BuildRipple(s, root);
  // The controls hang from this fitted area, while the work area, the ripple and the cover hang
  // from the root and so reach the screen's edges.
  RectTransform* safe = CreateUiObject(s, "SafeArea", root, {0, 0}, {});
  safe->gameObject()->AddComponent<SafeAreaFitter>();
  BuildTools(s, safe, m, looks);
  BuildCommands(s, safe, m);
  BuildViewButtons(s, safe, m);
  BuildLevelBar(s, safe, m);
  BuildPalette(s, safe, m, looks);
  BuildEditorSkyAndWater(s, safe, m);
  BuildEditorTestPlay(s, root, m, safe->gameObject(), work->gameObject());
  // Last, so that it lies over everything built before it.
  BuildCover(s, root);
}

// Only records the builder under its number and name; the scene is built when the engine loads it.
void RegisterEditorScene() { Engine::RegisterScene(kEditorSceneNumber, kEditorSceneName, &BuildEditorScene); }

}  // namespace game
