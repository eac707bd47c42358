/*
 * Builds the menu scene in code: world objects, a canvas with its pages, and the controller that
 * drives them. BuildMenuScene creates the camera, the MenuManager and the longer-lived objects
 * first, then runs the page builders, which all receive the same MenuManager pointer. Each builder
 * stores what it made in that controller's fields, and its button callbacks capture the pointer
 * and call back into it. The builders therefore fix only the starting state, meaning what is
 * hidden, scaled to zero or lit, and later changes go through the stored pointers. Small helpers
 * at the top create the widgets and world sprites.
 */
#include "scenes/MenuScene.h"

#include <functional>
#include <string>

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "match/flow/ArenaTable.h"
#include "match/state/GameManager.h"
#include "menus/AdManager.h"
#include "menus/MenuManager.h"
#include "menus/MenuMusic.h"
#include "menus/SceneFades.h"
#include "menus/Unlockables.h"
#include "menus/switchMaps.h"
#include "scenes/MenuSelectScene.h"
#include "scenes/MenuSideScene.h"

namespace game {

namespace {

// Colours and timings that the builders below share through kScene. Sizes and positions of single
// widgets stay as literals where the widget is made.
struct MenuSceneTuning {
  Color sky{0.09f, 0.12f, 0.2f, 1};          // the camera's clear colour
  Color mainBack{0.12f, 0.18f, 0.32f, 1};    // Background 0
  Color mainBand{0.18f, 0.26f, 0.45f, 1};    // Background 1
  Color pageBack{0.1f, 0.22f, 0.2f, 1};      // Background 2, the mode pages
  Color modeButton{0.95f, 0.55f, 0.15f, 1};
  Color lockColor{0.15f, 0.15f, 0.15f, 0.92f};
  Color panel{0.2f, 0.3f, 0.5f, 1};
  Color goColor{0.2f, 0.75f, 0.3f, 1};
  Color poolIn{0.2f, 0.85f, 0.3f, 1};
  Color poolOut{0.9f, 0.2f, 0.2f, 1};
  float sideX = 400;      // canvas units of each side's column from the centre
  int arrowRepeat = 30;   // physics steps before a held arrow repeats
  // Handed to TransisionScene::SpeedTrans for the black cover, while flashSpeed goes to
  // transitionInScene::SpeedTrans for the white page flash.
  float coverSpeed = 0.05f;
  float flashSpeed = 0.1f;
};
constexpr MenuSceneTuning kScene{};


// Makes a bare layout node with no graphic, used to group widgets so they can be moved or hidden
// together. The parent is dereferenced, so it must not be null.
RectTransform* Rect(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos) {
  GameObject* g = s.CreateGameObject(name, parent->transform());
  auto* rt = g->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Covers the whole parent: the zero size is only a placeholder, because SetStretch then ties the
// image to the parent's edges. It is taken out of pointer hits, since a full-screen image that
// stays active, such as the clear page flash, would otherwise take the taps meant for the widgets
// below it.
Image* Fill(Scene& s, const std::string& name, RectTransform* parent, Color c) {
  Image* im = Ui::CreateImage(s, name, parent, {0, 0}, {}, c);
  im->rectTransform()->SetStretch();
  im->raycastTarget = false;
  return im;
}

// Text never takes pointer hits, so a label laid over a button or image leaves the press to what
// lies under it.
Text* Label(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos, const std::string& text,
            float fontSize, Color c = Color::white()) {
  Text* t = Ui::CreateText(s, name, parent, size, pos, text, fontSize, c);
  t->raycastTarget = false;
  return t;
}

// An empty onClick adds no listener. The arena arrows rely on this: they pass nullptr and attach
// their own pointer-down and pointer-up handlers.
Button* Btn(Scene& s, const std::string& name, RectTransform* parent, Vec2 size, Vec2 pos, const std::string& label,
            Color c, std::function<void()> onClick) {
  Button* b = Ui::CreateButton(s, name, parent, size, pos, label, c);
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

// Returns its argument so that an object can be built, switched off and stored in one expression.
// The pointer must not be null.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

// A tapped object of the world (the menu's own tap handling finds it by name).
GameObject* WorldButton(Scene& s, const char* name, Vec2 pos, Vec2 size, Color c, const std::string& caption) {
  GameObject* g = s.CreateGameObject(name);
  g->transform()->SetPosition(Vec3{pos.x, pos.y, 0});
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(size.x, size.y);
  sr->color = c;
  // The collider gets the same size as the drawn box, so the tap area matches what the player
  // sees.
  g->AddComponent<BoxCollider2D>()->SetSize(size);
  GameObject* t = s.CreateGameObject("Caption", g->transform());
  // The caption is centred three quarters of the height above the middle. For a button 0.7 high
  // that is 0.525 up, which is 0.175 above its top edge at 0.35.
  t->transform()->SetLocalPosition(Vec3{0, size.y * 0.75f, 0});
  auto* tm = t->AddComponent<TextMesh>();
  tm->text = caption;
  tm->anchor = TextAnchor::MiddleCenter;
  tm->characterSize = 0.3f;
  tm->sortingOrder = 5;
  return g;
}

// Two marks of an option's state, as children of its button.
std::array<GameObject*, 2> StateMarks(Scene& s, GameObject* button, Color off, Color on) {
  // Index 0 is the off mark and index 1 the on mark. Callers depend on this order when they copy
  // the marks into the controller's fields.
  std::array<GameObject*, 2> marks{};
  for (size_t i = 0; i < 2; ++i) {
    GameObject* m = s.CreateGameObject(i == 0 ? "Off" : "On", button->transform());
    // The camera stands at z -10, so a slightly negative z puts the mark in front of its button.
    // The sorting order of 2 also keeps it below the caption's 5.
    m->transform()->SetLocalPosition(Vec3{0, 0, -0.1f});
    auto* sr = m->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Circle(0.45f);
    sr->color = i == 0 ? off : on;
    sr->sortingOrder = 2;
    marks[i] = m;
  }
  // Both marks share one spot, so exactly one may be active. The option starts out shown as off.
  marks[1]->SetActive(false);
  return marks;
}

// All backgrounds share the sorting order -100, which puts them behind the other world sprites.
// Among themselves only z tells them apart, and a larger z is farther from the camera.
GameObject* WorldBackground(Scene& s, const char* name, Color c, float z, Vec2 size, Vec2 at) {
  GameObject* g = s.CreateGameObject(name);
  g->transform()->SetPosition(Vec3{at.x, at.y, z});
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(size.x, size.y);
  sr->color = c;
  sr->sortingOrder = -100;
  return g;
}

// --- the main page ------------------------------------------------------------------------------

void BuildMainPage(Scene& s, RectTransform* root, MenuManager* m) {
  const auto& k = kScene;
  RectTransform* page = Rect(s, "MainPage", root, {0, 0}, {});
  page->SetStretch();
  m->MainPage.push_back(page->gameObject());
  Label(s, "Title", page, {800, 90}, {0, 250}, "STICK DUEL", 64, Color(1, 0.9f, 0.4f, 1));
  struct ModeButton {
    const char* name;
    const char* label;
    Vec2 pos;
    std::function<void()> open;
  };
  // The position in this array is an identity, not just a layout order: the lock table and the
  // made[0], made[3] and made[6] uses below address buttons by index. Inserting or reordering an
  // entry means updating those numbers and the size of made.
  const ModeButton buttons[] = {
      {MenuControls::kMode1, "1 PLAYER", {-300, 110}, [m] { m->Player1Button(0); }},
      {MenuControls::kMode2, "2 PLAYERS", {0, 110}, [m] { m->Player2Button(0); }},
      {MenuControls::kMode3, "3 FIGHTERS", {300, 110}, [m] { m->Player3Button(0); }},
      {MenuControls::kMode4, "4 FIGHTERS", {-300, -10}, [m] { m->Player4Button(0); }},
      {MenuControls::kSurvival, "SURVIVAL", {0, -10}, [m] { m->SurvivalButton(0); }},
      {MenuControls::kMiniGames, "MINI-GAMES", {300, -10},
       [m] {
         // The page is opened first, then the lobby music is told. MusicManager is looked up at
         // the moment of the click because it sits on the same object as the controller, and the
         // music step is skipped if it is absent.
         m->miniGames(0);
         if (auto* music = m->GetComponent<MusicManager>()) music->MiniGamesClicked();
       }},
      {MenuControls::kTower, "TOWER", {-150, -130}, [m] { m->boggle(0); }},
      {MenuControls::kEditor, "EDITOR", {150, -130}, [m] { m->mapEdit(); }},
  };
  std::array<GameObject*, 8> made{};
  for (size_t i = 0; i < 8; ++i)
    made[i] = Btn(s, buttons[i].name, page, {260, 90}, buttons[i].pos, buttons[i].label, k.modeButton, buttons[i].open)
                  ->gameObject();
  // Lock images by level: 0 three fighters, 1 four fighters, 2 the editor, 3 the tower.
  const std::array<std::pair<size_t, const char*>, 4> locks{
      std::pair{size_t{2}, "LV 5"}, std::pair{size_t{3}, "LV 10"}, std::pair{size_t{7}, ""}, std::pair{size_t{6}, "LV 15"}};
  // The array index is the lock level, while the pair's first value picks the button. For i = 0
  // the lock goes on made[2], three fighters, with "LV 5"; for i = 3 it goes on made[6], the
  // tower, with "LV 15". Each lock is a child of its button and takes no pointer hits, so it
  // covers the button visually but does not stop the button's own listener from being called.
  for (size_t i = 0; i < 4; ++i) {
    auto* lockRt = made[locks[i].first]->GetComponent<RectTransform>();
    Image* lock = Ui::CreateImage(s, "Lock", lockRt, {260, 90}, {}, k.lockColor);
    lock->raycastTarget = false;
    Label(s, "LockLevel", lock->rectTransform(), {260, 90}, {}, locks[i].second, 28);
    m->LocksLevel[i] = lock->gameObject();
  }
  made[0]->AddComponent<makeview>();  // the first choice of a new player pulses
  // Shown from level 5 and 10 on.
  m->player4But = Hidden(made[3]);
  // The tower's lock is a child of this button, so hiding the button hides its lock too. The same
  // holds for the four-fighter button.
  m->modeBut = Hidden(made[6]);
  Text* lv8 = Label(s, "Level8Rewards", page, {500, 40}, {0, -220}, "Level 8: new rewards unlocked", 24,
                    Color(1, 0.85f, 0.3f, 1));
  m->UnlockLevel8.push_back(Hidden(lv8->gameObject()));
}

// The level and the two counters, on every page.
void BuildCounters(Scene& s, RectTransform* root, MenuManager* m) {
  Label(s, "LevelCaption", root, {120, 40}, {-560, 320}, "LEVEL", 24);
  for (size_t i = 0; i < 2; ++i) {
    // The copy behind in black, the label over it.
    Text* t = Label(s, i == 0 ? "LevelShadow" : "Level", root, {80, 40}, Vec2{-470, 320} + (i == 0 ? Vec2{2, -2} : Vec2{}),
                    "0", 30, i == 0 ? Color(0, 0, 0, 1) : Color::white());
    // The index is reversed on purpose of drawing order: the shadow is made first (i = 0) and
    // stored as element 1, then the white label (i = 1) is stored as element 0.
    m->LevelAff[1 - i] = t;
  }
  Ui::CreateImage(s, "LevelBarBack", root, {220, 16}, {-500, 290}, Color(0, 0, 0, 0.5f))->raycastTarget = false;
  // The bar has the same size and place as its dark back, so it starts out completely full until
  // its geometry or fill is changed through m->LevelBar.
  m->LevelBar = Ui::CreateImage(s, "LevelBar", root, {220, 16}, {-500, 290}, Color(0.3f, 0.8f, 1, 1));
  m->LevelBar->raycastTarget = false;
  m->CoinAff.push_back(Label(s, "Coins", root, {200, 40}, {520, 320}, "0", 30, Color(1, 0.85f, 0.2f, 1)));
  m->moaiCoinAffT.push_back(Label(s, "Tokens", root, {200, 40}, {520, 285}, "0", 24, Color(0.7f, 0.9f, 1, 1)));
}

// --- a mode page -----------------------------------------------------------------------------------

void BuildSide(Scene& s, RectTransform* page, MenuManager* m, bool left) {
  const auto& k = kScene;
  // The two sides are mirror images: the left column is centred at x = -400 and the right one at
  // 400. The flag also selects which controller fields are filled. Paired arrays use 0 for left
  // and 1 for right, and textsNone uses elements 0 and 1 for left, 2 and 3 for right.
  const float x = left ? -k.sideX : k.sideX;
  Dropdown* dd = Ui::CreateDropdown(s, left ? MenuControls::kLeftDropdown : MenuControls::kRightDropdown, page,
                                    {260, 50}, {x, 200});
  (left ? m->DropDownGauche : m->DropDownDroite) = dd;
  // The controller gets the dropdown twice, as a component for its options and value and as an
  // object for showing or hiding it.
  m->Dropdowns[left ? 0 : 1] = dd->gameObject();
  Text* title = Label(s, left ? "TitleLeft" : "TitleRight", page, {300, 40}, {x, 255}, left ? "LEFT" : "RIGHT", 30);
  (left ? m->textGauche : m->textDroite) = title;
  RectTransform* sel = Ui::CreateImage(s, left ? "Player1Selection" : "Player2Selection", page, {300, 220},
                                       {x, 40}, k.panel)->rectTransform();
  (left ? m->PLayer1Selection : m->PLayer2Selection) = sel->gameObject();
  // The side's four buttons (colour, accessory, weapon, part colour).
  const char* names[4] = {"ColorButton", "SkinButton", "WeaponButton", "PartButton"};
  const char* labels[4] = {"COLOUR", "ITEM", "WEAPON", "PARTS"};
  std::array<GameObject*, 4> four{};
  // Lays out a two by two grid: i = 0 lands at (-70, 70), 1 at (70, 70), 2 at (-70, -70) and 3 at
  // (70, -70). The names end in 1 or 2 for the side, as in "ColorButton1". These are plain images,
  // and no click listener is attached here.
  for (size_t i = 0; i < 4; ++i) {
    Image* b = Ui::CreateImage(s, std::string(names[i]) + (left ? "1" : "2"), sel, {130, 40},
                               {i % 2 == 0 ? -70.f : 70.f, i < 2 ? 70.f : -70.f}, Color(0.3f, 0.4f, 0.65f, 1));
    Label(s, "Label", b->rectTransform(), {130, 40}, {}, labels[i], 20);
    four[i] = b->gameObject();
  }
  // The elements of four follow the order of the names array, so a change of order there must be
  // repeated in both branches.
  if (left) {
    m->Color1Button = four[0], m->Skin1Button = four[1], m->Weapon1Button = four[2], m->Part1Button = four[3];
  } else {
    m->Color2Button = four[0], m->Skin2Button = four[1], m->Weapon2Button = four[2], m->Part2Button = four[3];
  }
  // The empty-place text and its copy.
  for (size_t i = 0; i < 2; ++i)
    m->textsNone[(left ? 0 : 2) + i] = Label(s, i == 0 ? "EmptyText" : "EmptyTextShadow", page, {300, 40},
                                             Vec2{x, 40} + (i == 0 ? Vec2{} : Vec2{2, -2}), "", 26,
                                             i == 0 ? Color::white() : Color(0, 0, 0, 0.6f));
  // Team buttons, three- and four-fighter modes only.
  RectTransform* teams = Rect(s, left ? "TeamOptionLeft" : "TeamOptionRight", page, {280, 60}, {x, -110});
  (left ? m->TeamOptionGauche : m->TeamOptionDroite) = Hidden(teams->gameObject());
  // The four team buttons stand 70 apart at x = -105, -35, 35 and 105. Being 56 wide, they leave
  // gaps of 14 and reach 133 to each side, inside the row's half width of 140.
  for (int t = 0; t < 4; ++t) {
    const size_t ti = static_cast<size_t>(t);
    Button* b = Btn(s, "Team" + std::to_string(t), teams, {56, 56}, {-105.f + 70.f * static_cast<float>(t), 0}, "",
                    MenuManager::teamCol(t), [m, left, t] {
                      if (left) m->setTeamButtonGauche(t);
                      else m->setTeamButtonDroite(t);
                    });
    // The small mark under a team button shows the chosen team. All four start hidden, so no team
    // looks chosen until the controller switches one on.
    Image* mark = Ui::CreateImage(s, "Chosen", b->rectTransform(), {20, 20}, {0, -40}, Color::white());
    mark->raycastTarget = false;
    (left ? m->imageTeamGauche : m->imageTeamDroite)[ti] = b->GetComponent<Image>();
    (left ? m->TeamToggleGauche : m->TeamToggleDroite)[ti] = Hidden(mark->gameObject());
  }
}

void BuildArenaPanel(Scene& s, RectTransform* page, MenuManager* m) {
  const auto& k = kScene;
  RectTransform* arena = Rect(s, "ArenaPanel", page, {300, 220}, {0, -10});
  m->MapModeSelection_2 = arena->gameObject();
  // One preview per arena: the numbered ones in their sky colour, the random slot, the survival ones.
  auto preview = [&](int num, Color c, const std::string& caption) {
    Image* im = Ui::CreateImage(s, "ArenaPreview", arena, {280, 150}, {0, 20}, c);
    im->raycastTarget = false;
    Label(s, "ArenaNumber", im->rectTransform(), {280, 60}, {0, 40}, caption, 28);
    // MapNum is what ties a preview to its arena. Every preview lies in the same place and starts
    // inactive, so one at a time can be switched on.
    im->gameObject()->AddComponent<map>()->MapNum = num;
    im->gameObject()->SetActive(false);
  };
  for (int n = 0; n <= ArenaNumber::kLastNumbered; ++n) {
    // A number without a row in the arena table gets a null row and a plain grey preview.
    // Otherwise the colour is the midpoint between the two ends of the arena's sky gradient.
    const ArenaRow* row = FindArenaRow(n);
    preview(n, row ? Color::Lerp(row->skyStart, row->skyEnd, 0.5f) : Color(0.4f, 0.4f, 0.4f, 1),
            n == ArenaNumber::kRandom ? "?" : "ARENA " + std::to_string(n));
  }
  // Survival arenas use negative numbers, which keeps them apart from the numbered ones: -1
  // becomes "SURVIVAL 1" and -3 becomes "SURVIVAL 3".
  for (int n = -1; n >= -3; --n) preview(n, Color(0.35f, 0.1f, 0.1f, 1), "SURVIVAL " + std::to_string(-n));
  m->randomTxt = Hidden(Label(s, "RandomText", arena, {280, 40}, {0, -20}, "RANDOM ARENA", 26)->gameObject());
  for (size_t i = 0; i < 2; ++i)
    m->MapEdit[i] = Label(s, i == 0 ? "LevelName" : "LevelNameShadow", arena, {280, 60},
                          i == 0 ? Vec2{0, 20} : Vec2{2, 18}, "", 40, i == 0 ? Color::white() : Color(0, 0, 0, 0.6f));
  m->dice = Hidden(Label(s, "Dice", arena, {60, 40}, {-110, -80}, "POOL", 18)->gameObject());
  Button* pool = Btn(s, MenuControls::kPoolButton, arena, {60, 40}, {-50, -80}, "", Color(0.25f, 0.25f, 0.25f, 1),
                     [m] { m->setRandMap(); });
  m->mapRandButton = Hidden(pool->gameObject());
  // Both state images lie on top of the pool button at the same spot, with only the "in" image
  // shown at first. Neither takes pointer hits, so the press reaches the button and its setRandMap
  // call.
  Image* in = Ui::CreateImage(s, "InPool", pool->rectTransform(), {40, 28}, {}, k.poolIn);
  Image* out = Ui::CreateImage(s, "OutOfPool", pool->rectTransform(), {40, 28}, {}, k.poolOut);
  in->raycastTarget = out->raycastTarget = false;
  m->toggleCheck = in->gameObject();
  m->toggleCheckBan = Hidden(out->gameObject());
  m->buyMapButton = Hidden(Btn(s, MenuControls::kBuyArena, arena, {130, 40}, {70, -80}, "BUY 150",
                               Color(0.9f, 0.75f, 0.1f, 1), [m] { m->buyMap(); })->gameObject());
  // The held arrows.
  for (int dir : {-1, 1}) {
    Button* a = Btn(s, dir < 0 ? MenuControls::kArenaBack : MenuControls::kArenaForward, arena, {60, 100},
                    {dir * 190.f, 20}, dir < 0 ? "<" : ">", Color(0.9f, 0.9f, 0.9f, 1), nullptr);
    // An arrow has to react while it is held, so press and release go to switchMaps instead of a
    // click listener. The component lives on the arrow itself, so the pointer captured by the two
    // handlers belongs to the same object as the button. The direction is -1 for back and 1 for
    // forward, stored in ArrowMap as elements 0 and 1.
    auto* sw = a->gameObject()->AddComponent<switchMaps>();
    sw->mm = m;
    sw->TIME_CLICK_MAX = k.arrowRepeat;
    a->onPointerDown.AddListener([sw, dir] { sw->onPress(dir); });
    a->onPointerUp.AddListener([sw, dir] { sw->onRelease(dir); });
    m->ArrowMap[dir < 0 ? 0 : 1] = a->gameObject();
  }
  // The tower's start group instead of an arena.
  RectTransform* tower = Rect(s, "TowerChooser", page, {300, 120}, {0, -10});
  m->tourBtn = Hidden(tower->gameObject());
  m->tourTxt = Label(s, "TowerGroup", tower, {200, 50}, {0, 0}, "", 32);
  for (int dir : {-1, 1}) {
    // These arrows step once per click, unlike the held arena arrows, and pass -1 or 1 to
    // tourChange.
    Button* a = Btn(s, dir < 0 ? "TowerDown" : "TowerUp", tower, {50, 60}, {dir * 130.f, 0}, dir < 0 ? "<" : ">",
                    Color(0.9f, 0.9f, 0.9f, 1), [m, dir] { m->tourChange(dir); });
    m->tourArrow[dir < 0 ? 0 : 1] = a->gameObject();
  }
}

// Only the parts parented to page vanish with it. The GO, HOME, RULES and BACK buttons and the
// rules panel hang on root instead, so hiding the mode page does not hide them and each needs its
// own switch.
void BuildModePage(Scene& s, RectTransform* root, MenuManager* m) {
  RectTransform* page = Rect(s, "ModePage", root, {0, 0}, {});
  page->SetStretch();
  m->MapModeSelection = Hidden(page->gameObject());
  BuildSide(s, page, m, true);
  BuildSide(s, page, m, false);
  // This must follow both BuildSide calls, since they fill the two selection pointers that are
  // dereferenced here.
  for (GameObject* g : {m->PLayer1Selection, m->PLayer2Selection}) g->SetActive(false);
  Button* sw = Btn(s, MenuControls::kSwitchPage, page, {120, 50}, {0, 200}, "", Color(0.5f, 0.5f, 0.8f, 1),
                   [m] { m->SwitchPlayer(); });
  m->SwitckStick = Hidden(sw->gameObject());
  m->IconSwitch[0] = Label(s, "Page1", sw->rectTransform(), {120, 50}, {}, "1 / 2", 24)->gameObject();
  m->IconSwitch[1] = Hidden(Label(s, "Page2", sw->rectTransform(), {120, 50}, {}, "2 / 2", 24)->gameObject());
  BuildArenaPanel(s, page, m);
  Image* football = Ui::CreateImage(s, "FootballIcon", page, {280, 150}, {0, 10}, Color(0.2f, 0.6f, 0.2f, 1));
  Label(s, "Caption", football->rectTransform(), {280, 60}, {}, "FOOTBALL", 30);
  m->MiniGamesIcon.push_back(Hidden(football->gameObject()));
  m->MiniGameLock = Hidden(Ui::CreateImage(s, "MiniGameLock", football->rectTransform(), {280, 150}, {},
                                           kScene.lockColor)->gameObject());
  m->boutonGo = Btn(s, MenuControls::kGo, root, {240, 90}, {0, -250}, "GO", kScene.goColor, [m] { m->Go(); })
                    ->gameObject();
  // GO is scaled to zero rather than deactivated. The object stays active but has no visible size
  // until its scale is raised.
  m->boutonGo->transform()->SetLocalScale(Vec3{0, 0, 0});
  m->home = Hidden(Btn(s, MenuControls::kHome, root, {140, 60}, {-560, -310}, "HOME", Color(0.6f, 0.25f, 0.25f, 1),
                       [m] { m->homeButton(); })->gameObject());
  m->Parameter = Hidden(Btn(s, MenuControls::kParameter, root, {140, 60}, {560, -310}, "RULES",
                            Color(0.35f, 0.35f, 0.6f, 1), [m] { m->Param(); })->gameObject());
  m->ReturnPar = Hidden(Btn(s, MenuControls::kReturnPar, root, {140, 60}, {560, -310}, "BACK",
                            Color(0.35f, 0.35f, 0.6f, 1), [m] { m->returnParam(); })->gameObject());
  Image* rules = Ui::CreateImage(s, "ParamPanel", root, {700, 400}, {0, 20}, kScene.panel);
  Label(s, "Caption", rules->rectTransform(), {600, 60}, {0, 150}, "MATCH RULES", 36);
  m->ParamPanel = Hidden(rules->gameObject());
}

// The menu's own tapped objects and the backgrounds, in the world under the interface.
void BuildWorld(Scene& s, MenuManager* m) {
  const auto& k = kScene;
  m->Background[0] = WorldBackground(s, "BackgroundMain", k.mainBack, 30, {40, 24}, {0, 0});
  m->Background[1] = WorldBackground(s, "BackgroundBand", k.mainBand, 29, {40, 3}, {0, -1.2f});
  m->Background[2] = Hidden(WorldBackground(s, "BackgroundPage", k.pageBack, 28, {40, 24}, {0, 0}));
  GameObject* stick = WorldButton(s, MenuTapNames::kLeftStick, {-6.2f, -3.1f}, {1.4f, 0.7f}, Color(0.3f, 0.3f, 0.4f, 1),
                                  "LEFT STICK");
  m->LeftUserAffichage = StateMarks(s, stick, Color(0.5f, 0.5f, 0.5f, 1), Color(0.2f, 0.9f, 0.3f, 1));
  m->LeftUserButton = Hidden(stick);
  GameObject* same = WorldButton(s, MenuTapNames::kRandomSame, {5.3f, -3.1f}, {1.4f, 0.7f}, Color(0.3f, 0.3f, 0.4f, 1),
                                 "SAME WEAPON");
  // Element 0 is shown while the option is on.
  std::array<GameObject*, 2> sameMarks = StateMarks(s, same, Color(0.5f, 0.5f, 0.5f, 1), Color(0.2f, 0.9f, 0.3f, 1));
  // StateMarks returns off then on, but this array wants the on mark first, so the two are
  // swapped. With the option off at the start, element 1 is the active one.
  m->RandSameAffichage = {sameMarks[1], sameMarks[0]};
  m->RandSameButton = Hidden(same);
  GameObject* heart = WorldButton(s, MenuTapNames::kHealthBar1, {-3.6f, -3.1f}, {1.1f, 0.7f}, Color(0.3f, 0.3f, 0.4f, 1),
                                  "HEALTH BARS");
  std::array<GameObject*, 2> hearts = StateMarks(s, heart, Color(0.5f, 0.5f, 0.5f, 1), Color(0.95f, 0.2f, 0.3f, 1));
  m->CoeurDesactive = hearts[0];
  m->CoeurActive = hearts[1];
  m->CoeurBouton = heart;
  heart->SetActive(false);
  m->AiLevelButton = Hidden(WorldButton(s, MenuTapNames::kAiLevel, {3.2f, -3.1f}, {1.1f, 0.7f}, k.panel, "AI"));
  // Two bare inactive objects without a sprite or collider fill both SoundButton entries, so the
  // array holds valid pointers.
  for (size_t i = 0; i < 2; ++i) m->SoundButton[i] = Hidden(s.CreateGameObject("SoundButton"));
}

// The covers: the page flash, the start's circle and black image, the cover of scene changes.
void BuildCovers(Scene& s, RectTransform* root, MenuManager* m) {
  // The flash stays active with zero alpha, so it is invisible from the start and its
  // transitionInScene component can work on it.
  Image* flash = Fill(s, "Transition", root, Color(1, 1, 1, 0));
  auto* f = flash->gameObject()->AddComponent<transitionInScene>();
  f->SpeedTrans = kScene.flashSpeed;
  m->Transition = flash->gameObject();
  // The circle is centred at the GO button's own position, (0, -250), and starts at scale zero, so
  // when scaled up it spreads from that button.
  Image* circle = Ui::CreateImage(s, "GoTransition", root, {1000, 1000}, {0, -250}, Color(0, 0, 0, 1));
  circle->shape = Image::Shape::Circle;
  circle->raycastTarget = false;
  circle->transform()->SetLocalScale(Vec3{0, 0, 0});
  m->goTranzImage = circle->gameObject();
  m->blackCubeImage = Hidden(Fill(s, "BlackCube", root, Color(0, 0, 0, 1))->gameObject());
  Image* cover = Fill(s, "TransitionScene", root, Color(0, 0, 0, 1));
  auto* c = cover->gameObject()->AddComponent<TransisionScene>();
  // The cover begins as opaque black, and Transparent starts at the same value as the image's
  // alpha, 1.
  c->Transparent = 1;
  c->SpeedTrans = kScene.coverSpeed;
  m->TransitionScene = cover->gameObject();
}

// The panel is named with GameManager's constant, so a rename belongs there and not here. It
// starts hidden, and both answers go to the controller.
void BuildConsent(Scene& s, RectTransform* root, MenuManager* m) {
  Image* panel = Ui::CreateImage(s, GameManager::kConsentPanelName, root, {760, 360}, {0, 0}, kScene.panel);
  Label(s, "Question", panel->rectTransform(), {700, 160}, {0, 60},
        "May we show you advertisements chosen for you?", 30);
  Btn(s, "Accept", panel->rectTransform(), {240, 70}, {-150, -110}, "YES", kScene.goColor, [m] { m->GdprAccept(); });
  Btn(s, "Refuse", panel->rectTransform(), {240, 70}, {150, -110}, "NO", Color(0.6f, 0.25f, 0.25f, 1),
      [m] { m->GdprRefuse(); });
  m->gdprAff = Hidden(panel->gameObject());
}

}  // namespace

void BuildMenuScene(Scene& s) {
  GameObject* camGo = s.CreateGameObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition(Vec3{0, 0, -10});
  camGo->AddComponent<Camera>()->backgroundColor = kScene.sky;

  // The controller first: the persistent state asks it for the consent panel when it wakes.
  GameObject* menuGo = s.CreateGameObject("MenuManager");
  auto* m = menuGo->AddComponent<MenuManager>();
  m->soundEffect = menuGo->AddComponent<AudioSource>();
  m->unlocks = menuGo->AddComponent<Unlockables>();
  // A link back to the controller, which itself holds the Unlockables pointer; both sit on the
  // same object.
  m->unlocks->menuManag = m;
  m->clickSound1 = ClipLibrary::Get("click");
  m->ButtonPress1 = ClipLibrary::Get("select");
  m->ButtonPress3 = ClipLibrary::Get("zoom");
  m->ButtonPress6 = ClipLibrary::Get("click2");
  m->ButtonPress7 = ClipLibrary::Get("bip");
  m->wrongSound = ClipLibrary::Get("wrong");
  m->Coin = ClipLibrary::Get("coin");
  // The advertising controller and the persistent state outlive the menu: made once a run.
  if (s.FindObjectsOfType<AdManager>(true).empty()) {
    GameObject* ads = s.CreateGameObject("AdManager");
    ads->AddComponent<AdManager>();
    // Without this the object would be destroyed with the menu, and the search above would lead to
    // a new one at each return.
    s.DontDestroyOnLoad(ads);
  }
  // Returning to the menu finds the instance from before and reuses it, so its state carries over;
  // the first visit takes the branch below. Either way manager is non-null afterwards, which the
  // music fade set up further down relies on.
  GameObject* manager = GameManager::instance ? GameManager::instance->gameObject() : nullptr;
  if (!manager) {
    manager = s.CreateGameObject(GameManager::kObjectName);
    manager->AddComponent<GameManager>();
  }
  // It has to be on the controller's object, because the mini-games button finds it through
  // m->GetComponent.
  auto* lobby = menuGo->AddComponent<MusicManager>();
  // This is the second AudioSource on the same object, after the one for sound effects. Both are
  // kept by pointer, as a lookup by type could not tell them apart.
  lobby->miniGameLobby = menuGo->AddComponent<AudioSource>();
  lobby->miniGameLobby->isMusic = true;
  lobby->miniGameLobby->loop = true;
  lobby->miniGameLobby->clip = ClipLibrary::Get("music_survival");
  menuGo->AddComponent<CheckUpdate>();
  // The main music gets an object of its own, so its source and its Sound component stay separate
  // from the lobby music on the controller's object.
  GameObject* music = s.CreateGameObject(kMainMusicObject);
  m->source = music->AddComponent<AudioSource>();
  m->source->isMusic = true;
  m->source->loop = true;
  m->source->clip = ClipLibrary::Get("music_menu");
  auto* fade = music->AddComponent<Sound>();
  fade->source = m->source;
  fade->Manager = manager;

  // Laid over the camera: the selection screen's entries and figures are tapped in the world.
  Canvas* canvas = CreateCanvas(s, "Canvas");
  canvas->SetWorldCamera(camGo->GetComponent<Camera>());
  RectTransform* root = canvas->GetComponent<RectTransform>();
  // The main page is left visible and the mode page hides itself, so the menu opens on the main
  // page. BuildWorld takes no root because its objects stand in the world, outside the canvas.
  BuildMainPage(s, root, m);
  BuildModePage(s, root, m);
  BuildCounters(s, root, m);
  BuildWorld(s, m);
  BuildSidePanels(s, root, m);
  BuildSelection(s, root, m);
  BuildConsent(s, root, m);
  // Runs last, so the flash, circle and black images become the newest children of root, after the
  // pages they have to cover.
  BuildCovers(s, root, m);
}

// Only records the builder under its number and name; nothing is created until the engine calls
// BuildMenuScene. It must run before the scene is asked for.
void RegisterMenuScene() { Engine::RegisterScene(kMenuSceneNumber, kMenuSceneName, &BuildMenuScene); }

}  // namespace game
