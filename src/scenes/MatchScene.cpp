/*
 * Builds the whole match scene in code and registers it with the engine at program start.
 * BuildMatchScene carries a SceneParts through the builders: BuildWorld makes the arena's
 * surroundings and GameBegin, BuildFighters and DressFighters add the four fighters, and
 * BuildInterface makes the canvas. Each builder wires its objects into the components that run the
 * match, and MatchSceneRefs keeps the main ones for later lookup. The builders use the parts
 * without checking them, so a part must be created before the first builder that needs it.
 */
#include "scenes/MatchScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/health/CharHP.h"
#include "match/combat/CollisionWeapon.h"
#include "match/flow/GameBegin.h"
#include "match/flow/ArenaTable.h"
#include "match/flow/EditedLevelObjects.h"
#include "editor/tiles/TileTemplates.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/flow/StickmanManag.h"
#include "match/bots/BotAi.h"
#include "match/camera/WinCam.h"
#include "match/camera/cameraDualJoystick.h"
#include "match/flow/essergorp.h"
#include "match/controls/humCont.h"
#include "match/flow/inGameManag.h"
#include "match/flow/weaponChoose.h"
#include "match/tower/zert1.h"
#include "menus/AdManager.h"
#include "menus/AdsShowGame.h"
#include "menus/Accessories.h"
#include "menus/SetColour.h"
#include "match/flow/AfterGameUpgrade.h"
#include "match/fighter/FighterPrefab.h"
#include "match/controls/StickLayerPrefab.h"

namespace game {

namespace {

// --- small builders of interface objects ---------------------------------------------------

RectTransform* MakeRect(Scene& s, Transform* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  // Both anchors are the same point, so `size` is the real size and `pos` the offset from that
  // point of the parent. The pause button's {-60, -60} from the top right corner therefore lies
  // left of and below it.
  GameObject* g = s.CreateGameObject(name, parent);
  auto* rt = g->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(pos);
  return rt;
}

Text* MakeText(Scene& s, Transform* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
               const std::string& text, float fontSize, Color color = Color::white()) {
  RectTransform* rt = MakeRect(s, parent, name, anchor, pos, size);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  // A text never takes the tap, so a label lying over a button leaves the press to the button's
  // image.
  t->raycastTarget = false;
  return t;
}

GameObject* MakeButton(Scene& s, Transform* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& label, std::function<void()> onClick, Color color) {
  RectTransform* rt = MakeRect(s, parent, name, anchor, pos, size);
  GameObject* g = rt->gameObject();
  auto* img = g->AddComponent<Image>();
  img->color = color;
  auto* b = g->AddComponent<Button>();
  b->onClick.AddListener(std::move(onClick));
  // The label gets the button's full size and sits at its middle. It is a child, so hiding the
  // returned object hides both.
  MakeText(s, g->transform(), "Label", {0.5f, 0.5f}, {0, 0}, size, label, 28);
  return g;
}

GameObject* MakeStaticBlock(Scene& s, const char* name, Vec2 center, Vec2 size, const char* tag) {
  GameObject* g = s.CreateGameObject(name);
  g->tag = tag;
  // The layer is ground whatever the tag says: the match's boundaries are tagged as walls and
  // still collide as ground. The block has a collider but no sprite, so it is invisible.
  g->SetLayer(Layers::kGround);
  g->transform()->SetPosition(Vec3{center.x, center.y, 0});
  g->AddComponent<BoxCollider2D>()->SetSize(size);
  return g;
}

GameObject* MakeDisc(Scene& s, const char* name, Vec3 pos, float diameter, Color c) {
  GameObject* g = s.CreateGameObject(name);
  g->transform()->SetPosition(pos);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Circle(diameter);
  sr->color = c;
  // In front of the clouds at -20 and the sky at -100.
  sr->sortingOrder = -10;
  return g;
}

// Opened without the menus: what they would have chosen on top of the stored choices. Wakes
// right after the persistent state has loaded them, before anything reads them.
class MenuStandIn : public Component {
 public:
  // Must sit on the same object as GameManager, and be added after it, because it corrects the
  // values GameManager has loaded.
  void Awake() override {
    GameManager* g = GetComponent<GameManager>();
    if (!g) return;
    g->HealthBar = true;
    if (g->Mode < GameMode::kBattle1) g->Mode = GameMode::kBattle1;
    // Derived after the mode has been raised to a playable one, so the flag and the mode agree.
    g->Survival = g->Mode == GameMode::kSurvival;
    // As the menus set the places: survival is one person's run, football a duel of places 0 and 1.
    if (g->Mode == GameMode::kSurvival) {
      // A stored choice for place 0 is kept; it becomes a person only when empty. The other three
      // places are cleared whatever they held.
      if (g->TypePl[0] == PlaceType::kEmpty) g->TypePl[0] = PlaceType::kPerson;
      g->TypePl[1] = g->TypePl[2] = g->TypePl[3] = PlaceType::kEmpty;
    } else if (g->Mode == GameMode::kMiniGame) {
      g->TypePl[2] = g->TypePl[3] = PlaceType::kEmpty;
      // Fills only the gaps: stored places {empty, empty, person, person} become {person, medium
      // bot, empty, empty}, while a bot stored in place 0 stays. Other modes keep their four
      // places untouched.
      for (size_t i = 0; i < 2; ++i)
        if (g->TypePl[i] == PlaceType::kEmpty) g->TypePl[i] = i == 0 ? PlaceType::kPerson : PlaceType::kBotMedium;
    }
  }
};

// The after-match screen keeps what its labels say as texts; this draws them, each label with
// its copy just behind it.
class AfterGameLabels : public Component {
 public:
  // `texts` points at strings owned by the after-match screen: entry 0 is for the front, entry 1
  // for the copy behind. The array must live as long as the label.
  struct Label {
    Text* front = nullptr;
    Text* back = nullptr;
    const std::array<std::string, 2>* texts = nullptr;
  };
  AfterGameUpgrade* screen = nullptr;
  std::vector<Label> labels;
  void LateUpdate() override {
    // The strings are copied over on each call, so the screen can change them at any time without
    // telling the labels. A label with no source keeps its present text.
    for (const Label& l : labels) {
      if (!l.texts) continue;
      if (l.front) l.front->text = (*l.texts)[0];
      if (l.back) l.back->text = (*l.texts)[1];
    }
  }
};

// --- the scene ---------------------------------------------------------------------------

struct SceneParts {
  // Pointers handed from builder to builder while the scene is made; the struct itself is gone
  // when BuildMatchScene returns. `begin` comes from BuildWorld, `stickLayer` and `after` from the
  // interface builders, the rest from BuildMatchScene or the camera set-up.
  MatchSceneRefs* refs = nullptr;
  Camera* cam = nullptr;
  GameBegin* begin = nullptr;
  StickmanManag* referee = nullptr;
  inGameManag* controls = nullptr;
  AfterGameUpgrade* after = nullptr;
  GameObject* stickLayer = nullptr;
};

void BuildWorld(Scene& s, SceneParts& p) {
  const auto& k = kMatchScene;
  // Shared sound objects, found by name by the weapons and effects.
  s.CreateGameObject(kSharedSoundObject)->AddComponent<AudioSource>();
  s.CreateGameObject(kHitSoundObject)->AddComponent<AudioSource>();

  GameObject* camGo = s.CreateGameObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition(Vec3{k.cameraStart.x, k.cameraStart.y, k.cameraZ});
  p.cam = camGo->AddComponent<Camera>();
  auto* dual = camGo->AddComponent<cameraDualJoystick>();
  dual->cam = p.cam;
  auto* win = camGo->AddComponent<WinCam>();
  win->cam = p.cam;
  // Off during play; the joystick camera holds it as its end-of-game behaviour.
  win->SetEnabled(false);
  dual->endGameBehavior = win;
  p.refs->camera = dual;

  // The sky band behind the arena: a unit line that the arenas scale, its start colour at the top.
  GameObject* sky = s.CreateGameObject(kSkyGradientObject);
  sky->transform()->SetPosition(k.skyPosition);
  // The line runs from 0.5 to -0.5, so a scale of twice the half height makes it reach exactly one
  // half height above and below `skyPosition`.
  sky->transform()->SetLocalScale(Vec3{1, 2 * k.skyHalfHeight, 1});
  auto* line = sky->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositions({Vec3{0, 0.5f, 0}, Vec3{0, -0.5f, 0}});
  line->SetWidth(k.skyWidth);
  line->sortingOrder = -100;

  GameObject* clouds = s.CreateGameObject("NuageSystem");
  for (int i = 0; i < 3; ++i) {
    GameObject* c = s.CreateGameObject("Cloud", clouds->transform());
    // Gives (-16, 14), (0, 16) and (16, 14): evenly spread, with the middle cloud 2 units higher.
    c->transform()->SetPosition(Vec3{-16.f + 16.f * static_cast<float>(i), 14.f + 2.f * static_cast<float>(i % 2), 20});
    auto* sr = c->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Capsule(7, 2);
    sr->color = Color(1, 1, 1, 0.5f);
    sr->sortingOrder = -20;
  }
  // Both moons share one place and start hidden, so showing the two together would overlap them.
  GameObject* full = MakeDisc(s, "FULLMOON", Vec3{14, 18, 25}, 4, Color(1, 1, 0.85f, 1));
  GameObject* half = MakeDisc(s, "SEMIMOON", Vec3{14, 18, 25}, 3, Color(1, 1, 0.7f, 1));
  full->SetActive(false);
  half->SetActive(false);

  // Boundaries: 0 and 1 the side walls, 2 and 3 the upper ones.
  std::array<GameObject*, 4> bounds{
      MakeStaticBlock(s, "LimitLeft", {-k.sideWallX, k.upperWallY * 0.5f}, {k.boundaryThickness, k.boundaryLength}, Tags::kWall),
      MakeStaticBlock(s, "LimitRight", {k.sideWallX, k.upperWallY * 0.5f}, {k.boundaryThickness, k.boundaryLength}, Tags::kWall),
      MakeStaticBlock(s, "LimitTopLeft", {-k.sideWallX * 0.5f, k.upperWallY}, {k.sideWallX, k.boundaryThickness}, Tags::kWall),
      MakeStaticBlock(s, "LimitTopRight", {k.sideWallX * 0.5f, k.upperWallY}, {k.sideWallX, k.boundaryThickness}, Tags::kWall)};

  // Dark side bars beyond the boundaries, shown outside survival maps.
  GameObject* barL = s.CreateGameObject("BarreGauche");
  GameObject* barR = s.CreateGameObject("BarreDroite");
  // Each bar is 40 wide and centred 20 beyond its wall, so its inner edge falls on the wall's
  // centre line: with a wall at 30 it would cover 30 to 70.
  for (auto [bar, x] : {std::pair{barL, -k.sideWallX - 20.f}, std::pair{barR, k.sideWallX + 20.f}}) {
    bar->transform()->SetPosition(Vec3{x, 10, 5});
    auto* sr = bar->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Box(40, 120);
    sr->color = Color(0.05f, 0.05f, 0.07f, 1);
    bar->SetActive(false);
  }

  p.begin = s.CreateGameObject("GameBegin")->AddComponent<GameBegin>();
  p.begin->count = k.startCount;
  // Despite the field's name, this is the sky gradient's line, which GameBegin gets to recolour or
  // rescale.
  p.begin->SwordCharge = line;
  p.begin->NuageSystem = clouds;
  p.begin->FULLMOON = full;
  p.begin->SEMIMOON = half;
  // The order is fixed by the indices given above. The two upper walls are each `sideWallX` wide
  // and centred half of that to either side, so they meet at x = 0 without a gap.
  p.begin->LimiteDeLaMap = bounds;
  p.begin->BarreGauche = barL;
  p.begin->BarreDroite = barR;
  p.begin->cam = p.cam;
  p.begin->mapEdit = kArenaEditedFrame;
  p.begin->tile = TileTemplateNames();
  p.refs->begin = p.begin;
}

void BuildFighters(Scene& s, SceneParts& p, weaponChoose* wc, zert1* tower) {
  const auto& k = kMatchScene;
  // The index is the place number in all the tables filled here, so slot i in the references,
  // GameBegin and weaponChoose means the same fighter. If the template gives nothing, that place's
  // slots stay unset.
  for (size_t i = 0; i < 4; ++i) {
    GameObject* f = CallPrefabFactory(s, kFighterPrefab);
    if (!f) continue;
    f->name = "Player" + std::to_string(i + 1);
    f->transform()->SetPosition(Vec3{k.spawn[i].x, k.spawn[i].y, 0});
    auto* pd = f->GetComponent<PlayerDirection>();
    auto* hp = f->GetComponent<CharHP>();
    p.refs->fighters[i] = f;
    p.refs->playDir[i] = pd;
    p.refs->health[i] = hp;
    p.begin->Player[i] = f;
    // A fighter without PlayerDirection is still listed, with a null body here.
    p.begin->rbjoueur[i] = pd ? pd->rb2 : nullptr;
    wc->player[i] = f;
    wc->playDir[i] = pd;
    wc->PlayersChar[i] = hp;
    wc->humanCont[i] = f->GetComponent<humCont>();
    wc->BotCont[i] = f->GetComponent<BotAi>();
    // weaponChoose turns on the fighters of the places that play.
    f->SetActive(false);
  }
  // Victory-point labels over the fighters, each with a dark copy behind it.
  for (size_t i = 0; i < 4; ++i) {
    auto label = [&](const char* name, Color c, int order) {
      GameObject* g = s.CreateGameObject(name);
      auto* t = g->AddComponent<TextMesh>();
      t->anchor = TextAnchor::MiddleCenter;
      t->characterSize = k.scoreSize;
      t->color = c;
      t->sortingOrder = order;
      g->SetActive(false);
      return t;
    };
    // The label is drawn at 51 and its copy at 50, which keeps the dark one behind.
    wc->score[i] = label("Score", Color::white(), 51);
    wc->scoreOutline[i] = label("ScoreOutline", Color(0, 0, 0, 0.8f), 50);
    // The copy follows its label, a little down and to the right.
    wc->scoreOutline[i]->transform()->SetParent(wc->score[i]->transform(), false);
    wc->scoreOutline[i]->transform()->SetLocalPosition(Vec3{0.06f, -0.06f, 0.1f});
    // The helper has switched the copy off. As a child it is hidden along with its label, so its
    // own switch must be on for both to appear when the label is shown.
    wc->scoreOutline[i]->gameObject()->SetActive(true);
  }
  // Index 2 is the third fighter; this stays null if that fighter was not made.
  tower->charact3 = p.refs->playDir[2].get();
  p.begin->towerReader = tower;
}

// The painter and the accessories read the fighters' sprites and heads.
void DressFighters(SceneParts& p, SetColour* paint, SkinDistrib* skins) {
  // Runs after BuildFighters, since it reads the fighters and their directions from the
  // references. A place with no fighter is skipped.
  skins->SkinList = AccessoryTemplateNames();
  for (size_t i = 0; i < 4; ++i) {
    GameObject* f = p.refs->fighters[i].get();
    if (!f) continue;
    if (auto* sprites = f->GetComponent<FighterSprites>()) {
      // The painter gets its own lists of the sprite pointers, body and outline apart, so the two
      // can be coloured separately.
      paint->player[i].assign(sprites->body.begin(), sprites->body.end());
      paint->playerArt[i].assign(sprites->outline.begin(), sprites->outline.end());
      // The hip cap sits on the pelvis and wears its colour, whatever the string's length.
      if (SpriteRenderer* hip = sprites->body[FighterSprite::kHip])
        hip->gameObject()->AddComponent<getColor>()->sp = {hip};
    }
    // The accessory slot is filled only when the fighter has a head; otherwise it is left as it
    // was.
    if (PlayerDirection* pd = p.refs->playDir[i].get(); pd && pd->tete) skins->tete[i] = pd->tete->gameObject();
  }
}

// Anchors are fractions of the parent with y upwards: from kTop a y of -40 goes down into the
// screen, from kBottom a y of 120 goes up into it.
const Vec2 kMid{0.5f, 0.5f}, kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottom{0.5f, 0};

// Opening captions, the stage banner and the level name.
void BuildCaptions(Scene& s, Transform* ui, SceneParts& p) {
  // Opening captions: they grow from nothing.
  Text* ready = MakeText(s, ui, "Ready", kMid, {0, 80}, {400, 120}, "READY", 48, Color(1, 0.9f, 0.2f, 1));
  Text* go = MakeText(s, ui, "Go", kMid, {0, -40}, {400, 120}, "GO!", 56, Color(0.3f, 1, 0.3f, 1));
  RectTransform* banner = MakeRect(s, ui, "RoundBanner", kMid, {0, 60}, {520, 220});
  banner->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
  Text* rNum = MakeText(s, banner->transform(), "StageNumber", kMid, {0, 50}, {500, 80}, "", 48);
  Text* rCap = MakeText(s, banner->transform(), "StageCaption", kMid, {0, -10}, {500, 60}, "", 28);
  Text* tCap = MakeText(s, banner->transform(), "GroupCaption", kMid, {0, -60}, {500, 60}, "", 28);
  for (GameObject* g : {ready->gameObject(), go->gameObject(), banner->gameObject()}) {
    // Zero scale as well as hidden, so a caption switched on does not flash at full size before it
    // starts to grow.
    g->transform()->SetLocalScale(Vec3{0, 0, 0});
    g->SetActive(false);
  }
  std::array<GameObject*, 6> ceps{};
  // Six markers at x = -150, -90, -30, 30, 90 and 150, centred on the banner. They are 40 wide,
  // which leaves 20 between them, and the last one is red.
  for (size_t i = 0; i < 6; ++i) {
    RectTransform* c = MakeRect(s, banner->transform(), "StageMarker", kMid,
                                {-150.f + 60.f * static_cast<float>(i), -100}, {40, 40});
    c->gameObject()->AddComponent<Image>()->color = i == 5 ? Color(1, 0.3f, 0.2f, 1) : Color(1, 1, 1, 1);
    c->gameObject()->SetActive(false);
    ceps[i] = c->gameObject();
  }
  p.begin->ready = ready->gameObject();
  p.begin->go = go->gameObject();
  p.begin->ssob = banner->gameObject();
  p.begin->rNum = rNum;
  p.begin->r = rCap;
  p.begin->t = tCap;
  p.begin->Ceps = ceps;
  Text* levelName = MakeText(s, ui, "LevelName", kTop, {0, -40}, {600, 60}, "", 28);
  levelName->gameObject()->SetActive(false);
  p.begin->ManpNum = levelName;
}

// The two sticks' layer: the person control shows and reads them.
void BuildSticks(Scene& s, Transform*, SceneParts& p) {
  GameObject* sticks = CallPrefabFactory(s, kStickLayerPrefab);
  // With no stick layer the referee's pair is left alone, and the null is passed on to
  // weaponChoose at the end of the build. A layer lacking one stick gives null for that side.
  if (sticks) {
    Transform* l = sticks->transform()->Find("LeftJoystick");
    Transform* r = sticks->transform()->Find("RightJoystick");
    p.referee->Joystick = {l ? l->gameObject() : nullptr, r ? r->gameObject() : nullptr};
  }
  p.stickLayer = sticks;
}

// Pause, its panel and the frame counter.
void BuildPauseControls(Scene& s, Transform* ui, SceneParts& p) {
  // The listeners capture this pointer by value. Capturing `p` would leave them with a dead
  // reference, because it is a local of BuildMatchScene and the buttons are pressed long after
  // that.
  inGameManag* c = p.controls;
  c->Pause = MakeButton(s, ui, "Pause", kTopRight, {-60, -60}, {80, 80}, "II", [c] { c->PauseG(); },
                        Color(0, 0, 0, 0.4f));
  c->PausePanel = MakeRect(s, ui, "PausePanel", kMid, {0, 0}, {500, 360})->gameObject();
  c->PausePanel->AddComponent<Image>()->color = Color(0, 0, 0, 0.75f);
  MakeButton(s, c->PausePanel->transform(), "Resume", kMid, {0, 60}, {300, 80}, "RESUME", [c] { c->ResumeG(); },
             Color(0.2f, 0.6f, 0.2f, 1));
  MakeButton(s, c->PausePanel->transform(), "Home", kMid, {0, -60}, {300, 80}, "MENU", [c] { c->HomeG(); },
             Color(0.6f, 0.2f, 0.2f, 1));
  c->PausePane2 = MakeText(s, ui, "PausedCaption", kTop, {0, -120}, {400, 80}, "PAUSED", 40)->gameObject();
  c->StatCanvas = MakeRect(s, ui, "StatCanvas", kTopLeft, {160, -40}, {300, 60})->gameObject();
  auto* fps = MakeText(s, c->StatCanvas->transform(), "Fps", kMid, {0, 0}, {300, 60}, "", 22);
  fps->gameObject()->AddComponent<framePers>()->TextFps = fps;
  // Only the pause button stays visible. RESUME and MENU are children of the panel and need no
  // switch of their own.
  for (GameObject* g : {c->PausePanel, c->PausePane2, c->StatCanvas}) g->SetActive(false);
}

// The end of the match: replay, rate and the tower buttons.
void BuildEndButtons(Scene& s, Transform* ui, SceneParts& p) {
  inGameManag* c = p.controls;
  c->ReplayButton = MakeButton(s, ui, "Replay", kBottom, {0, 120}, {320, 90}, "REPLAY", [c] { c->Replay(); },
                               Color(0.15f, 0.55f, 0.9f, 1));
  c->RateButton = MakeButton(s, ui, "Rate", kBottom, {0, 230}, {420, 90}, "RATE THE GAME", [c] { c->Rate(true); },
                             Color(0.9f, 0.6f, 0.1f, 1));
  // A child of the rate button, so it comes and goes with it; it answers the same question with
  // false.
  MakeButton(s, c->RateButton->transform(), "Later", kMid, {0, -100}, {300, 70}, "LATER", [c] { c->Rate(false); },
             Color(0.4f, 0.4f, 0.4f, 1));
  // The referee picks these by index: 0 next, 1 restart, 2 paid retry, 3 video retry. NEXT,
  // RESTART and REPLAY share one place, so only one of them should be visible at a time. The price
  // of 50 is written both in the caption and in the call, and the two must change together.
  std::array<GameObject*, 4> tower{
      MakeButton(s, ui, "NextStage", kBottom, {0, 120}, {320, 90}, "NEXT", [c] { c->NextStage(); }, Color(0.2f, 0.7f, 0.3f, 1)),
      MakeButton(s, ui, "RestartGroup", kBottom, {0, 120}, {320, 90}, "RESTART", [c] { c->RestartGroup(); },
                 Color(0.7f, 0.3f, 0.2f, 1)),
      MakeButton(s, ui, "BuyRetry", kBottom, {-260, 230}, {320, 90}, "RETRY (50)", [c] { c->BuyRetry(50); },
                 Color(0.9f, 0.75f, 0.1f, 1)),
      MakeButton(s, ui, "WatchVideo", kBottom, {260, 230}, {320, 90}, "RETRY (VIDEO)", [c] { c->WatchVideo(); },
                 Color(0.5f, 0.3f, 0.9f, 1))};
  for (GameObject* g : {c->ReplayButton, c->RateButton}) g->SetActive(false);
  for (GameObject* g : tower) g->SetActive(false);
  // The referee and the in-match controls hold the same button objects, so either can show or hide
  // them.
  p.referee->ReplayButton = c->ReplayButton;
  p.referee->RateButton = c->RateButton;
  p.referee->towerButtons = tower;
}

// The tower stage slider of the end screen.
void BuildStageSlider(Scene& s, Transform* ui, SceneParts& p) {
  RectTransform* sliderRt = MakeRect(s, ui, "StageSlider", kTop, {0, -200}, {500, 40});
  auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
  slider->minValue = 0;
  // 0 to 5 gives six whole steps, as many as the stage markers on the banner.
  slider->maxValue = 5;
  auto* ess = sliderRt->gameObject()->AddComponent<essergorp>();
  ess->slider = slider;
  ess->TE = MakeText(s, sliderRt->transform(), "StageDone", kMid, {0, -50}, {300, 50}, "", 26);
  // The component is disabled and its object is inactive, so both have to be switched on before
  // the slider runs.
  ess->SetEnabled(false);
  sliderRt->gameObject()->SetActive(false);
  p.referee->stageSlider = ess;
  p.begin->towerSlider = slider;
}

// The after-match screen.
void BuildAfterGame(Scene& s, Transform* ui, SceneParts& p) {
  RectTransform* afterRt = MakeRect(s, ui, "AfterGame", kTop, {0, -120}, {620, 180});
  afterRt->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
  p.after = afterRt->gameObject()->AddComponent<AfterGameUpgrade>();
  auto* view = afterRt->gameObject()->AddComponent<AfterGameLabels>();
  view->screen = p.after;
  // A label and its dark copy a little down and to the right, made first so it is drawn behind.
  auto label = [&](Transform* parent, const char* name, Vec2 pos, Vec2 size, float font, Color c,
                   const std::array<std::string, 2>& texts) {
    // The address of `texts` is kept, not a copy of the strings. Pass only arrays that are members
    // of the after-match screen: a temporary would compile too and leave the label pointing at
    // nothing.
    RectTransform* holder = MakeRect(s, parent, name, kMid, pos, size);
    Text* back = MakeText(s, holder->transform(), "Copy", kMid, {3, -3}, size, "", font, Color(0, 0, 0, 0.8f));
    Text* front = MakeText(s, holder->transform(), "Text", kMid, {0, 0}, size, "", font, c);
    view->labels.push_back({front, back, &texts});
    return holder->gameObject();
  };
  Transform* at = afterRt->transform();
  GameObject* gold = label(at, "Coins", {-170, 55}, {240, 50}, 30, Color(1, 0.85f, 0.2f, 1), p.after->goldText);
  GameObject* moai = label(at, "MoaiCoins", {-170, 55}, {240, 50}, 30, Color(0.7f, 0.9f, 1, 1), p.after->moaiText);
  GameObject* gain = label(at, "Gain", {-170, 10}, {240, 40}, 26, Color::white(), p.after->gainText);
  label(at, "Level", {150, 55}, {260, 50}, 30, Color::white(), p.after->levelText);
  GameObject* expGain = label(at, "ExpGain", {150, -35}, {260, 40}, 26, Color::white(), p.after->expGainText);
  // The level bar under the level: how far the experience is into it.
  RectTransform* barBack = MakeRect(s, at, "LevelBarBack", kMid, {150, 15}, {240, 18});
  barBack->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0.2f);
  RectTransform* bar = MakeRect(s, at, "LevelBar", kMid, {150, 15}, {240, 18});
  p.after->LevelBar = bar->gameObject()->AddComponent<Image>();
  p.after->LevelBar->color = Color(0.35f, 0.85f, 1, 1);
  // The bar lies exactly over its faint background and starts empty. The value is the covered
  // share: 0.25 stands for 60 of the 240 units.
  p.after->LevelBar->fillAmount = 0;
  // Slot 0 is gold and slot 1 moai. Both labels lie on the same spot, so showing the two at once
  // would print one over the other.
  p.after->coinsType = {gold, moai};
  p.after->wifiWarning = MakeText(s, at, "Offline", kMid, {0, -70}, {600, 40},
                                  "Offline: the gain is kept as tokens", 22)->gameObject();
  p.after->wifiWarning->SetActive(false);
  // The gains stay hidden until the screen reveals them.
  p.after->goldGainLabel = gain;
  p.after->expGainLabel = expGain;
  p.after->goldGainLabel->SetActive(false);
  p.after->expGainLabel->SetActive(false);
  p.after->coin = ClipLibrary::Get("coin");
  p.after->levelUpSound = ClipLibrary::Get("select");
  // The level-up panel: a caption over the new level, in the middle of the screen.
  RectTransform* panel = MakeRect(s, ui, "LevelUp", kMid, {0, 0}, {520, 200});
  panel->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
  MakeText(s, panel->transform(), "LevelUpCaption", kMid, {0, 45}, {500, 70}, AfterGameUpgrade::kLevelUpCaption, 40,
           Color(1, 0.9f, 0.3f, 1));
  label(panel->transform(), "NewLevel", {0, -35}, {500, 90}, 56, Color(1, 0.9f, 0.3f, 1), p.after->levelUpText);
  // The panel hangs on the canvas, not on the after-match screen, so it has its own switch. Its
  // text is still refreshed by the label component on that screen's object.
  p.after->levelUpPanel = panel->gameObject();
  p.after->levelUpPanel->SetActive(false);
  afterRt->gameObject()->SetActive(false);
  p.referee->afterGameScreen = p.after;
}

// The fades of a reload and the interstitial pacing that waits for them.
void BuildTransitions(Scene& s, Transform* ui, SceneParts& p) {
  inGameManag* c = p.controls;
  // Each pair joins a name to the address of the field in the controls that receives the finished
  // object.
  for (auto [name, field] : {std::pair{"Transition", &c->transition}, std::pair{"BlackTransition", &c->blackTransVar}}) {
    RectTransform* rt = MakeRect(s, ui, name, kMid, {0, 0}, {0, 0});
    // Replaces the zero size and middle anchor given above, so the fade fills the canvas.
    rt->SetStretch();
    // The opacity is chosen by the name's first letter: "Transition" gets 0.35 and
    // "BlackTransition" is fully opaque. Renaming either can change how dark it is.
    rt->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, name[0] == 'T' ? 0.35f : 1.f);
    rt->gameObject()->SetActive(false);
    *field = rt->gameObject();
  }
  // Comes after the loop, which is what fills `c->transition`.
  s.CreateGameObject("AdsShowGame")->AddComponent<AdsShowGame>()->transi = c->transition;
}

void BuildInterface(Scene& s, SceneParts& p) {
  GameObject* canvasGo = s.CreateGameObject("Canvas");
  canvasGo->AddComponent<RectTransform>();
  canvasGo->AddComponent<Canvas>();
  Transform* ui = canvasGo->transform();
  // Referee and controls must both exist by now, as the builders below write into them. The
  // transitions are built last so that they are drawn over the rest of the interface.
  p.controls->sM = p.referee;
  BuildCaptions(s, ui, p);
  BuildSticks(s, ui, p);
  BuildPauseControls(s, ui, p);
  BuildEndButtons(s, ui, p);
  BuildStageSlider(s, ui, p);
  BuildAfterGame(s, ui, p);
  BuildTransitions(s, ui, p);
}

}  // namespace

MatchSceneRefs* MatchSceneRefs::Find() { return FindObjectOfType<MatchSceneRefs>(true); }

void BuildMatchScene(Scene& s) {
  SceneParts p;
  // On a reload the persistent state is still there, so no second one is made and the choices from
  // the menus are left alone.
  if (!GameManager::instance) {
    // Opened without the menus: the stored choices.
    GameObject* m = s.CreateGameObject(GameManager::kObjectName);
    m->AddComponent<GameManager>();
    m->AddComponent<MenuStandIn>();
    // The rewarded videos of the match (the tower retry, the survival continue); it lives
    // with the persistent state across reloads.
    m->AddComponent<AdManager>();
  }
  // First of the scene's own objects, since BuildWorld already writes the camera into it.
  p.refs = s.CreateGameObject("MatchScene")->AddComponent<MatchSceneRefs>();
  ApplyFighterLayerMatrix();
  // Creation order is the order of the scene's start: the tower reader at creation, then the
  // set-up, the fighter set-up, the referee, the fighters, the in-match controls; the camera
  // picks its view 0.05 s after its start.
  zert1* tower = s.CreateGameObject("TowerReader")->AddComponent<zert1>();
  p.refs->tower = tower;
  // The fighters are painted before the set-up applies the outline settings.
  auto* paint = s.CreateGameObject("SetColour")->AddComponent<SetColour>();
  auto* skins = s.CreateGameObject("SkinDistrib")->AddComponent<SkinDistrib>();
  BuildWorld(s, p);
  // The camera exists only once BuildWorld has run, so the tower reader gets it here and not at
  // its creation.
  tower->cam1 = p.refs->camera;
  weaponChoose* wc = s.CreateGameObject("WeaponChoose")->AddComponent<weaponChoose>();
  wc->tower = tower;
  p.refs->weapons = wc;
  p.referee = s.CreateGameObject("StickmanManag")->AddComponent<StickmanManag>();
  p.referee->cam = p.refs->camera;
  p.refs->referee = p.referee;
  // The camera receives the address of the referee's targets, so it sees later changes to them;
  // the referee must live as long as the camera uses it.
  p.refs->camera->sMan = &p.referee->targets;
  BuildFighters(s, p, wc, tower);
  DressFighters(p, paint, skins);
  GameObject* controlsGo = s.CreateGameObject("inGameManag");
  p.controls = controlsGo->AddComponent<inGameManag>();
  p.controls->source3 = controlsGo->AddComponent<AudioSource>();
  // Of the three sources on this object only this one is marked as music and loops; the other two
  // are left for single sounds.
  p.controls->source3->isMusic = true;
  p.controls->source3->loop = true;
  p.controls->source1 = controlsGo->AddComponent<AudioSource>();
  p.controls->source2 = controlsGo->AddComponent<AudioSource>();
  p.controls->Intro = ClipLibrary::Get("music_match");
  p.controls->PlayerMusic2 = ClipLibrary::Get("music_match");
  p.controls->PlayerMusicSurvival = ClipLibrary::Get("music_survival");
  p.controls->coinSound = ClipLibrary::Get("coin");
  p.controls->wrongSound = ClipLibrary::Get("wrong");
  p.referee->KO = ClipLibrary::Get("explosion");
  p.refs->controls = p.controls;
  BuildInterface(s, p);
  // Has to wait for BuildInterface, because the stick layer is made there.
  wc->JoystickCanvas = p.stickLayer;
}

}  // namespace game

// The value is of no use in itself: initialising it runs the registration while the program loads,
// before any scene can be asked for by index or name.
static const bool kReg = [] {
  eng::Engine::RegisterScene(game::kMatchSceneIndex, game::kMatchSceneName, &game::BuildMatchScene);
  return true;
}();
