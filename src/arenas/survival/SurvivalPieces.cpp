// The survival map's pieces: stair pieces that join into a stair 17.66 units apart, floating
// platforms, jump pads, and the opponents.
#include <vector>

#include "arenas/survival/PropulseurPosition.h"
#include "arenas/survival/SurvivalPrefabs.h"
#include "arenas/survival/UnitLife.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/bots/DetectAITest.h"
#include "match/bots/radarDetect.h"
#include "match/combat/WeaponList.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/skinad.h"
#include "match/health/CharHP.h"

namespace game {

namespace {

struct PieceTuning {
  // Heights relative to the piece's origin (placed at y 1.5): the ground's top is at -4 world.
  float halfWidth = 8.83f;       // half of the 17.66 between pieces
  float groundRel = -5.5f;       // the ground's top
  float topRel = 1.5f;           // the flat piece's top: 3 world, above its pads' spot
  float baseRel = -6.5f;         // pieces reach into the ground
  Vec2 platformSize{12, 1};
  Vec2 padSize{1, 2.4f};         // local: the pad lies turned a quarter, so 2.4 wide and 1 high
  float padPush = 260.f;         // N on each body part over the pad, upward
  Color stair{0.34f, 0.3f, 0.28f, 1};
  Color platform{0.4f, 0.36f, 0.3f, 1};
  Color pad{0.2f, 0.9f, 0.4f, 0.9f};
};
constexpr PieceTuning kPiece{};

struct OpponentTuning {
  float maxHp = 0.5f;
  float strongMaxHp = 0.8f;
  float radarRange = 1.5f;       // units from the torso to the nearest sensor
  float sensorStep = 1.5f;       // between sensors
  float sensorRadius = 0.6f;
  // Weapons the opponents may carry: swung ones, which a bot that never lets go still uses.
  std::vector<int> weapons{1, 2, 6, 13, 14, 17, 22};
};
const OpponentTuning kOpponent{};

GameObject* Piece(Scene& s, const char* name, std::vector<Vec2> outline, const char* tag, Color c) {
  GameObject* g = s.CreateGameObject(name);
  g->tag = tag;
  g->SetLayer(Layers::kGround);
  g->AddComponent<PolygonCollider2D>()->SetPoints(outline);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Polygon(std::move(outline));
  sr->color = c;
  return g;
}

GameObject* BuildStairUp(Scene& s) {
  const auto& k = kPiece;
  return Piece(s, kStairUpPrefab,
               {{-k.halfWidth, k.baseRel}, {k.halfWidth, k.baseRel}, {k.halfWidth, k.topRel}, {-k.halfWidth, k.groundRel}},
               Tags::kGround, k.stair);
}

GameObject* BuildStairFlat(Scene& s) {
  const auto& k = kPiece;
  return Piece(s, kStairFlatPrefab,
               {{-k.halfWidth, k.baseRel}, {k.halfWidth, k.baseRel}, {k.halfWidth, k.topRel}, {-k.halfWidth, k.topRel}},
               Tags::kGround, k.stair);
}

GameObject* BuildStairDown(Scene& s) {
  const auto& k = kPiece;
  return Piece(s, kStairDownPrefab,
               {{-k.halfWidth, k.baseRel}, {k.halfWidth, k.baseRel}, {k.halfWidth, k.groundRel}, {-k.halfWidth, k.topRel}},
               Tags::kGround, k.stair);
}

GameObject* BuildPlatform(Scene& s) {
  const auto& k = kPiece;
  GameObject* g = s.CreateGameObject(kPlatformPrefab);
  g->tag = Tags::kGround;
  g->SetLayer(Layers::kGround);
  g->AddComponent<BoxCollider2D>()->SetSize(k.platformSize);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(k.platformSize.x, k.platformSize.y);
  sr->color = k.platform;
  return g;
}

GameObject* BuildJumpPad(Scene& s) {
  const auto& k = kPiece;
  GameObject* g = s.CreateGameObject(kJumpPadPrefab);
  // A body of its own, so its trigger meets the static ground it has to climb out of.
  auto* rb = g->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  auto* box = g->AddComponent<BoxCollider2D>();
  box->SetSize(k.padSize);
  box->SetTrigger(true);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(k.padSize.x, k.padSize.y);
  sr->color = k.pad;
  sr->sortingOrder = 3;
  // Pushes along its own x axis: straight up once turned a quarter.
  auto* push = g->AddComponent<AreaEffector2D>();
  push->forceMagnitude = k.padPush;
  uint32_t bodies = 0;
  for (int layer : Layers::kBody) bodies |= 1u << layer;
  push->SetColliderMask(bodies);
  g->AddComponent<PropulseurPosition>();
  return g;
}

// A sweeping radar round the torso with its seven sensors, the nearest of rank 6.
void AddRadar(Scene& s, GameObject* fighter, PlayerDirection* pd) {
  const auto& k = kOpponent;
  GameObject* radarGo = s.CreateGameObject("Radar", fighter->transform());
  auto* body = radarGo->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  auto* radar = radarGo->AddComponent<radarDetect>();
  radar->dirPlay = pd;
  for (int rank = 0; rank < kRadar.sensors; ++rank) {
    GameObject* sensor = s.CreateGameObject("Sensor", radarGo->transform());
    const float d = k.radarRange + k.sensorStep * static_cast<float>(kRadar.sensors - 1 - rank);
    sensor->transform()->SetLocalPosition(Vec3{d, 0, 0});
    auto* cc = sensor->AddComponent<CircleCollider2D>();
    cc->SetRadius(k.sensorRadius);
    cc->SetTrigger(true);
    auto* sr = sensor->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Circle(0.2f);
    sr->color = Color(1, 1, 1, 0.5f);
    sr->sortingOrder = 40;
    auto* det = sensor->AddComponent<DetectAITest>();
    det->Weight = rank;
    det->sourceRadar = radar;
    det->Team = kUnitLife.team;
    det->cc = cc;
    det->sp = sr;
  }
}

GameObject* BuildOpponent(Scene& s, const char* name, float maxHp) {
  GameObject* f = BuildFighter(s);
  f->name = name;
  auto* pd = f->GetComponent<PlayerDirection>();
  auto* hp = f->GetComponent<CharHP>();
  pd->AI = true;
  // Its defeat is the unit's business: no bar, no death, never the end of the run.
  hp->bot = true;
  hp->Hp = maxHp;
  for (Rigidbody2D* rb : f->GetComponentsInChildren<Rigidbody2D>(true)) rb->gameObject()->AddComponent<skinad>();
  AddRadar(s, f, pd);
  auto* life = f->AddComponent<UnitLife>();
  life->Life = hp;
  life->AiDir = pd;
  life->pieds = pd->pieds;
  life->jambes = pd->jambes;
  life->corps = pd->corps;
  life->MaxHp = maxHp;
  std::vector<std::string> built;
  const std::vector<std::string> prefabs = WeaponList::Prefabs();
  for (int w : kOpponent.weapons)
    if (w >= 1 && static_cast<size_t>(w) <= prefabs.size() && PrefabExists(prefabs[static_cast<size_t>(w - 1)]))
      built.push_back(prefabs[static_cast<size_t>(w - 1)]);
  if (!built.empty()) life->weapon = built[static_cast<size_t>(Random::Global().Range(0, static_cast<int>(built.size())))];
  return f;
}

}  // namespace

}  // namespace game

static const bool kRegStairs = eng::RegisterPrefab(game::kStairUpPrefab, &game::BuildStairUp) &&
                               eng::RegisterPrefab(game::kStairFlatPrefab, &game::BuildStairFlat) &&
                               eng::RegisterPrefab(game::kStairDownPrefab, &game::BuildStairDown);
static const bool kRegPieces = eng::RegisterPrefab(game::kPlatformPrefab, &game::BuildPlatform) &&
                               eng::RegisterPrefab(game::kJumpPadPrefab, &game::BuildJumpPad);
static const bool kRegOpponents =
    eng::RegisterPrefab(game::kOpponentPrefab,
                        [](eng::Scene& s) { return game::BuildOpponent(s, game::kOpponentPrefab, game::kOpponent.maxHp); }) &&
    eng::RegisterPrefab(game::kStrongOpponentPrefab, [](eng::Scene& s) {
      return game::BuildOpponent(s, game::kStrongOpponentPrefab, game::kOpponent.strongMaxHp);
    });
