// The football arena: pitch, goals, barriers, ball, score panel, stadium and the managers.
#include "arenas/football/FootballArena.h"

#include <string>

#include "arenas/ArenaBlocks.h"
#include "arenas/football/FootballScenery.h"
#include "arenas/football/RestartFootMatch.h"
#include "arenas/football/aiFootball.h"
#include "arenas/football/ballFoot.h"
#include "arenas/football/footballManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "match/effects/DestroyInTime.h"

namespace game {

namespace {

struct FootballLook {
  Color pitch{0.16f, 0.45f, 0.2f, 1};
  Color wall{0.2f, 0.2f, 0.24f, 1};
  Color goal{0.95f, 0.95f, 0.95f, 1};
  Color barrier{0.85f, 0.3f, 0.2f, 1};
  Color stadium{0.12f, 0.1f, 0.14f, 1};
  Color neon{1, 0.3f, 0.8f, 0};
  Vec3 panelRest{0, 6, 10};     // local to the camera, inside the smallest framing
  float scoreSize = 1.2f;
  int flashSteps = 50;          // physics steps a goal flash shows
};
constexpr FootballLook kLook{};

// Boxes are placed by their centres, so each is shifted by half its size to put its inner face on
// a pitch limit. The floor, 2 thick and centred at y -1.716, has its top at -0.716; an end wall, 2
// thick and centred at x 31, has its inner face at 30. The function also fills ai->but, so the
// aiFootball component must exist before the call.
void BuildPitch(Scene& s, Transform* root, aiFootball* ai) {
  const auto& p = kFootballPitch;
  // Floor and roof run to the outer faces of the end walls, 30 + 2 = 32 units each side, so no gap
  // opens at the corners.
  const float outer = p.halfWidth + p.wallThickness;
  const float height = p.ceilingUnder - p.floorTop;
  MakeTerrainBlock(s, root, "Pitch", {0, p.floorTop - 1}, {2 * outer, 2}, Tags::kGround, kLook.pitch);
  MakeTerrainBlock(s, root, "Roof", {0, p.ceilingUnder + 1}, {2 * outer, 2}, Tags::kWall, kLook.wall);
  for (float side : {-1.f, 1.f}) {
    const float wx = side * (p.halfWidth + p.wallThickness * 0.5f);
    MakeTerrainBlock(s, root, side < 0 ? "EndLeft" : "EndRight", {wx, p.floorTop + height * 0.5f},
                     {p.wallThickness, height}, Tags::kWall, kLook.wall);
    // The goal fills the foot of the end wall: a ball that reaches it scores.
    const float gx = side * (p.halfWidth - p.goalWidth * 0.5f);
    // With gx at 29.25 and a width of 1.5, the right goal covers x 28.5 to 30, flush with the
    // wall, and y -0.716 to 5.284. Its tag sets it apart from the floor, walls and barriers built
    // here.
    MakeTerrainBlock(s, root, side < 0 ? "GoalLeft" : "GoalRight", {gx, p.floorTop + p.goalHeight * 0.5f},
                     {p.goalWidth, p.goalHeight}, Tags::kThirdSurface, kLook.goal);
    // An empty object at the goal's centre, giving the bot a transform to read. Index 0 is the
    // left goal and 1 the right, in the name as in ai->but.
    GameObject* mark = s.CreateGameObject(side < 0 ? "Goal0" : "Goal1", root);
    mark->transform()->SetPosition(Vec3{gx, p.floorTop + p.goalHeight * 0.5f, 0});
    ai->but[side < 0 ? 0 : 1] = mark->transform();
  }
  for (float side : {-1.f, 1.f}) {
    GameObject* b = MakeTerrainBlock(s, root, "Barrier", {side * p.barrierX, 8}, p.barrierSize, Tags::kWall,
                                     kLook.barrier);
    auto* rb = b->AddComponent<Rigidbody2D>();
    // Kinematic, so a hit from the ball cannot push the barrier off its path; BarrierFoot moves it
    // through this body.
    rb->SetBodyType(BodyType::Kinematic);
    auto* bar = b->AddComponent<BarrierFoot>();
    bar->rb = rb;
    bar->speed = p.barrierSpeed;
    // The right barrier starts upward, the left downward. From y 8 the right has about 4.52 units
    // to its turn at 12.52 and the left 3.31 to its turn at 4.69, so they move in opposition
    // without being exact mirrors.
    bar->up = side > 0;
  }
}

// Builds the ball with its body, collider, pictures, trail and goal flashes. fbManag and restMatch
// are left for BuildFootballArena to link; it also reads foot->rb, which therefore has to be set
// before this returns.
ballFoot* BuildBall(Scene& s, Transform* root) {
  const auto& p = kFootballPitch;
  GameObject* ball = s.CreateGameObject("Ball", root);
  ball->transform()->SetPosition(Vec3{p.ballStart.x, p.ballStart.y, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  rb->SetMass(p.ballMass);
  auto* cc = ball->AddComponent<CircleCollider2D>();
  cc->SetRadius(p.ballRadius);
  cc->SetBounciness(p.ballBounce);
  auto* foot = ball->AddComponent<ballFoot>();
  foot->rb = rb;
  // The order matters: entry 1 is cyan and entry 2 yellow, matching the right and left scores in
  // BuildScorePanel.
  const Color looks[3] = {Color::white(), Color(0, 1, 1, 1), Color(1, 1, 0, 1)};
  for (size_t i = 0; i < 3; ++i) {
    GameObject* pic = MakeArenaSprite(s, ball->transform(), "BallPicture", Vec3{p.ballStart.x, p.ballStart.y, 0},
                                      Sprite::Circle(2 * p.ballRadius), looks[i], 5);
    foot->sp[i] = pic->GetComponent<SpriteRenderer>();
  }
  // Comes after the loop so that all of sp is filled before the ball takes its starting look.
  foot->setBallColor(0);
  foot->ps = ball->AddComponent<TrailRenderer>();
  foot->ps->startWidth = 0.6f;
  foot->contactSol = ClipLibrary::Get("bump");
  foot->hitSound = ClipLibrary::Get("hit");
  foot->goalSound = ClipLibrary::Get("goal");
  for (size_t i = 0; i < 2; ++i) {
    // The flashes hang from the arena root rather than the ball, so a flash stays put while the
    // ball moves on.
    GameObject* flash = MakeArenaSprite(s, root, "GoalFlash", Vec3{}, Sprite::Circle(4), Color(1, 1, 0.6f, 0.6f), 6);
    flash->AddComponent<DestroyInTime>()->timeToDesactive = kLook.flashSteps;
    flash->SetActive(false);
    foot->BUT[i] = flash;
  }
  return foot;
}

// The score panel: each side's goals, a marker per goal; it rides with the camera.
GameObject* BuildScorePanel(Scene& s, Transform* root, footballManager* fm, RestartFootMatch* reset) {
  GameObject* panel =
      MakeArenaSprite(s, root, "ScorePanel", kLook.panelRest, Sprite::Box(8, 2.2f), Color(0, 0, 0, 0.55f), 60);
  for (size_t i = 0; i < 2; ++i) {
    // Goals against fighter 0 (on the right) are fighter 1's, shown on the left.
    const float x = i == 0 ? -2.f : 2.f;
    GameObject* g = s.CreateGameObject("Score", panel->transform());
    g->transform()->SetLocalPosition(Vec3{x, 0.2f, 0});
    auto* t = g->AddComponent<TextMesh>();
    t->text = "0";
    t->anchor = TextAnchor::MiddleCenter;
    t->characterSize = kLook.scoreSize;
    t->color = i == 0 ? Color(1, 1, 0, 1) : Color(0, 1, 1, 1);
    t->sortingOrder = 61;
    fm->textScore[i] = t;
    GameObject* holder = s.CreateGameObject(i == 0 ? "MarksLeft" : "MarksRight", panel->transform());
    holder->transform()->SetLocalPosition(Vec3{x, -0.8f, 0});
    (i == 0 ? reset->ButParentGauche : reset->ButParentDroite).push_back(holder);
    // Three marks a side, at local x -0.5, 0 and 0.5, in the colour of that side's score. Marks
    // and holder are each switched off, so both must be active before a mark shows.
    for (int k = 0; k < 3; ++k) {
      GameObject* m = MakeArenaSprite(s, holder->transform(), "GoalMark", Vec3{}, Sprite::Circle(0.35f), t->color, 61);
      m->transform()->SetLocalPosition(Vec3{-0.5f + 0.5f * static_cast<float>(k), 0, 0});
      m->SetActive(false);
      (i == 0 ? reset->ButGauche : reset->ButDroite).push_back(m);
    }
    holder->SetActive(false);
  }
  auto* appear = panel->AddComponent<screenAppearFoot>();
  // The same point the panel sprite was created at; screenAppearFoot measures its drop and its
  // exit from here.
  appear->appPoint = kLook.panelRest;
  fm->ScorePanel = panel;
  return panel;
}

// The stands start at y 29.9, the same number as downY in StadiumTuning, where each downward leg
// ends; change the two together. Sorting order -25 draws the neon over the stands at -30.
void BuildStadium(Scene& s, Transform* root) {
  GameObject* stadium = s.CreateGameObject("Stadium", root);
  auto* st = stadium->AddComponent<StadeManager>();
  st->background =
      MakeArenaSprite(s, stadium->transform(), "Stands", Vec3{0, 29.9f, 20}, Sprite::Box(90, 30), kLook.stadium, -30);
  st->neonFire =
      MakeArenaSprite(s, stadium->transform(), "Neon", Vec3{0, 21.5f, 15}, Sprite::Box(50, 0.4f), kLook.neon, -25);
  // Zero width, with the zero alpha of kLook.neon, hides the strip until MoveStadiumUp stretches
  // and fades it in.
  st->neonFire->transform()->SetLocalScale(Vec3{0, 1, 1});
  GameObject* music = s.CreateGameObject(kStadiumMusicObject, root);
  auto* src = music->AddComponent<AudioSource>();
  src->isMusic = true;
  src->loop = true;
  src->clip = ClipLibrary::Get("music_football");
}

}  // namespace

// The managers come first because the later steps write into them: BuildPitch puts the goal
// transforms in ai, and BuildScorePanel puts the texts in fm and the marks in reset. All parts
// hang from root, so the pointers between them stay within one object tree.
GameObject* BuildFootballArena(Scene& s) {
  GameObject* root = MakeArenaRoot(s, kFootballArena);
  Transform* r = root->transform();
  GameObject* managers = s.CreateGameObject("FootballManager", r);
  auto* fm = managers->AddComponent<footballManager>();
  auto* ai = managers->AddComponent<aiFootball>();
  auto* reset = managers->AddComponent<RestartFootMatch>();
  fm->aiFootManag = ai;
  fm->restMatch = reset;
  ai->fbManag = fm;
  reset->fbManag = fm;
  reset->readyGo = ClipLibrary::Get("ready_go");
  reset->SetEnabled(false);
  for (size_t i = 0; i < ai->indic.size(); ++i) {
    // Entries 4 and 5 are visible discs that start inactive. The others are active but have alpha
    // 0, so they serve as bare positions; reordering indic means changing these indices too.
    const bool marker = i == 4 || i == 5;
    GameObject* g = MakeArenaSprite(s, r, "Guide", Vec3{}, Sprite::Circle(marker ? 0.4f : 0.1f),
                                    marker ? Color(1, 1, 1, 0.7f) : Color(1, 1, 1, 0), 7);
    if (marker) g->SetActive(false);
    ai->indic[i] = g->transform();
  }
  BuildPitch(s, r, ai);
  ballFoot* ball = BuildBall(s, r);
  ball->fbManag = fm;
  ball->restMatch = reset;
  // Two fields named ballon hold different things: fm keeps the rigidbody, reset the ballFoot
  // component.
  fm->ballon = ball->rb;
  reset->ballon = ball;
  BuildScorePanel(s, r, fm, reset);
  BuildStadium(s, r);
  return root;
}

namespace {
using namespace eng::Synth;
// Evaluated for its side effect, registering clips during static initialisation. The names must
// match the ClipLibrary::Get calls in the builders above, which run later, when an arena is built.
const bool kClips = [] {
  ClipLibrary::Register("goal", [] { return Notes({{523, 0.12f}, {659, 0.12f}, {784, 0.12f}, {1047, 0.4f}}, 0.2f); });
  ClipLibrary::Register("ready_go", [] { return Notes({{440, 0.15f}, {440, 0.15f}, {880, 0.35f}}, 0.1f); });
  ClipLibrary::Register("music_football", [] {
    return Music(132, 220, {0, 4, 7, 12, 7, 4, 0, -99, 2, 5, 9, 12, 9, 5, 2, -99}, {0, 0, 5, 5, 7, 7, 0, 0}, 74);
  });
  return true;
}();
}  // namespace

}  // namespace game

// Hands over the builder function, not a built arena, so no scene is needed at this point.
static const bool kReg = eng::RegisterPrefab(game::kFootballArena, &game::BuildFootballArena);
