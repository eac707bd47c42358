// The three survival arenas: a long ground between two walls on which the run generates its
// stair band and platform rows, the opponents' spawners, and the run's on-screen labels and
// end-screen buttons.
#include <string>

#include "arenas/ArenaBlocks.h"
#include "arenas/survival/Createrrain.h"
#include "arenas/survival/SurvivalMusic.h"
#include "arenas/survival/SurvivalPrefabs.h"
#include "arenas/survival/SurvivorMapGeneration.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "match/effects/suiveur.h"

namespace game {

namespace {

// One spawner's settings, handed unchanged to a Createrrain. The pool limits its active opponents,
// so two spawners with pools of 2 allow four at once.
struct SpawnerLayout {
  const char* opponent;
  float minX, maxX;        // spawn range, units
  float minY, maxY;
  float firstDelay;        // s
  float period;            // s
  int pool;
};

// One arena: the name serves both as the prefab's key and as the root object's name, and there are
// two spawners in each.
struct SurvivalMapLayout {
  const char* name;
  Color ground, wall;
  SpawnerLayout spawners[2];
};

// The first spawner works near the start, the second along the whole band.
const SurvivalMapLayout kMaps[3] = {
    {kSurvivalMapPrefabs[0], Color(0.25f, 0.22f, 0.2f, 1), Color(0.18f, 0.16f, 0.15f, 1),
     {{kOpponentPrefab, -10, 30, 4, 8, 2, 10, 2}, {kOpponentPrefab, 20, 220, 6, 12, 6, 10, 2}}},
    {kSurvivalMapPrefabs[1], Color(0.14f, 0.26f, 0.18f, 1), Color(0.1f, 0.18f, 0.13f, 1),
     {{kOpponentPrefab, -10, 30, 4, 8, 2, 9, 2}, {kStrongOpponentPrefab, 20, 220, 6, 12, 8, 12, 2}}},
    {kSurvivalMapPrefabs[2], Color(0.2f, 0.16f, 0.28f, 1), Color(0.14f, 0.11f, 0.2f, 1),
     {{kStrongOpponentPrefab, -10, 30, 4, 8, 2, 8, 2}, {kStrongOpponentPrefab, 20, 220, 6, 12, 5, 8, 2}}},
};

// Measures shared by the three arenas. The right wall at 340 leaves room for the stair band, whose
// last piece can stand as far out as about 316.
struct SurvivalFrameTuning {
  float left = -40.f, right = 340.f;  // wall faces
  // Block centres are derived from this height: a ground 4 thick is centred at y -6, walls 80 high
  // at y 36.
  float groundTop = -4.f;
  float groundThickness = 4.f;
  float wallHeight = 80.f;
  float wallThickness = 2.f;
  float labelSize = 0.9f;
  // On-screen objects, local to the camera (the survival camera keeps its size).
  Vec3 scoreAt{-15, 9.5f, 10}, bestAt{15, 9.5f, 10};
  Vec3 finalAt{0, 4, 10}, finalBestAt{0, 2.2f, 10};
  Vec3 continueAt{-4, -2, 10}, restartAt{4, -2, 10};
  Vec2 buttonSize{6, 2};
};
constexpr SurvivalFrameTuning kFrame{};

// Makes a centred text object at a place local to its parent. Its sorting order of 80 is one above
// the end buttons' 79, so a caption is drawn over its button.
TextMesh* Label(Scene& s, Transform* parent, const char* name, Vec3 at, const std::string& text, float size) {
  GameObject* g = s.CreateGameObject(name, parent);
  g->transform()->SetLocalPosition(at);
  auto* t = g->AddComponent<TextMesh>();
  t->text = text;
  t->anchor = TextAnchor::MiddleCenter;
  t->characterSize = size;
  t->sortingOrder = 80;
  return t;
}

// Builds a button that starts hidden. Collider and sprite take the same size, so the area that can
// be tapped is the area seen, and being a trigger the box blocks nothing.
GameObject* EndButton(Scene& s, Transform* parent, const char* name, Vec3 at, const char* caption, Color c) {
  GameObject* g = s.CreateGameObject(name, parent);
  g->transform()->SetLocalPosition(at);
  // On the layer that touches nothing: only the tap's point query finds it.
  g->SetLayer(Layers::kNothing);
  auto* box = g->AddComponent<BoxCollider2D>();
  box->SetSize(kFrame.buttonSize);
  box->SetTrigger(true);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(kFrame.buttonSize.x, kFrame.buttonSize.y);
  sr->color = c;
  sr->sortingOrder = 79;
  Label(s, g->transform(), "Caption", Vec3{0, 0, 0}, caption, kFrame.labelSize * 0.8f);
  // The caption is a child, so it is hidden and shown together with the button.
  g->SetActive(false);
  return g;
}

// Builds one arena under a single root: terrain first, then the run component with its template
// names, the screen panel, the head indicator and the spawners. The run is created before the
// panel and indicator because their pointers are stored in it.
GameObject* BuildSurvivalMap(Scene& s, const SurvivalMapLayout& layout) {
  const auto& k = kFrame;
  GameObject* root = MakeArenaRoot(s, layout.name);
  Transform* r = root->transform();
  const float width = k.right - k.left;
  // The ground is 380 units between the wall faces plus one wall thickness at each end, 384 in
  // all, so both walls stand on it.
  MakeTerrainBlock(s, r, "Ground", {(k.left + k.right) * 0.5f, k.groundTop - k.groundThickness * 0.5f},
                   {width + 2 * k.wallThickness, k.groundThickness}, Tags::kGround, layout.ground);
  // Half a thickness outward puts the wall centres at -41 and 341 and leaves the inner faces
  // exactly on -40 and 340.
  for (float x : {k.left - k.wallThickness * 0.5f, k.right + k.wallThickness * 0.5f})
    MakeTerrainBlock(s, r, "EndWall", {x, k.groundTop + k.wallHeight * 0.5f}, {k.wallThickness, k.wallHeight},
                     Tags::kWall, layout.wall);

  auto* run = root->AddComponent<SurvivorMapGeneration>();
  run->EscalierMonte = kStairUpPrefab;
  run->EscalierStable = kStairFlatPrefab;
  run->EscalierDescend = kStairDownPrefab;
  run->Propulseur = kJumpPadPrefab;
  run->Plateform = kPlatformPrefab;
  root->AddComponent<SurvivalManage>();

  GameObject* panel = s.CreateGameObject("SurvivalScreen", r);
  // The labels and buttons below are children of this panel, so their positions are local to it
  // and they move with it.
  run->screenPanel = panel;
  run->score = Label(s, panel->transform(), "SurvivalScore", k.scoreAt, "0", k.labelSize);
  run->highScore = Label(s, panel->transform(), "SurvivalHighScore", k.bestAt, "", k.labelSize);
  // No pointer to this label or the next is kept, so the shared name constants are what other code
  // can find them by.
  Label(s, panel->transform(), kFinalScoreLabelName, k.finalAt, "", k.labelSize * 1.4f);
  Label(s, panel->transform(), kBestScoreLabelName, k.finalBestAt, "", k.labelSize);
  run->retryButton = EndButton(s, panel->transform(), kContinueButtonName, k.continueAt, "CONTINUE (VIDEO)",
                               Color(0.5f, 0.3f, 0.9f, 1));
  run->replayButton = EndButton(s, panel->transform(), kRestartButtonName, k.restartAt, "RESTART",
                                Color(0.15f, 0.55f, 0.9f, 1));

  // The indicator over the person's head, put away at the end of a run.
  GameObject* nav = s.CreateGameObject("ScoreIndicator", r);
  nav->tag = SurvivorMapGeneration::kRunMarkerTag;
  auto* sr = nav->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Polygon({{-0.3f, 0.3f}, {0.3f, 0.3f}, {0, -0.2f}});
  sr->color = Color(1, 0.9f, 0.2f, 1);
  sr->sortingOrder = 45;
  auto* follow = nav->AddComponent<suiveur>();
  follow->delay = 1.2f;
  follow->speed = 12;
  // Starts hidden; the run reaches it through ScoreNav, and its tag offers a second way to find
  // it.
  nav->SetActive(false);
  run->ScoreNav.push_back(follow);

  for (const SpawnerLayout& sp : layout.spawners) {
    GameObject* g = s.CreateGameObject("OpponentSpawner", r);
    // The pooled copies are created at the spawner's own position and wait there inactive until
    // their first turn.
    g->transform()->SetPosition(Vec3{sp.minX, sp.maxY, 0});
    // The spawner's Start reads the template, pool size and times, so the fields must be filled in
    // before it runs. In the first arena the first spawner tries after 2 s and then every 10 s,
    // between x -10 and 30 and y 4 and 8.
    auto* c = g->AddComponent<Createrrain>();
    c->bloc = sp.opponent;
    c->MinPosition = sp.minX;
    c->MaxPosition = sp.maxX;
    c->hauteurObjectmin = sp.minY;
    c->hauteurObjectmax = sp.maxY;
    c->TimeDepartBloc = sp.firstDelay;
    c->fireTime = sp.period;
    c->pooledAmount = sp.pool;
  }
  return root;
}

}  // namespace

}  // namespace game

// The flag exists so that its initialiser registers the arenas during static initialisation. It
// must stay below kMaps, because variables in one source file are initialised in order and the
// lambda reads the table.
static const bool kRegMaps = [] {
  // The registered builders keep a reference to their table entry, which works because kMaps lives
  // as long as the program; a local copy would leave them dangling.
  for (const auto& layout : game::kMaps)
    eng::RegisterPrefab(layout.name, [&layout](eng::Scene& s) { return game::BuildSurvivalMap(s, layout); });
  return true;
}();
