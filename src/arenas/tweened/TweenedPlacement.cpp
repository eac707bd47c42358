#include "arenas/tweened/TweenedPlacement.h"

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "arenas/ArenaBlocks.h"
#include "arenas/movers/Traps.h"
#include "arenas/tweened/FallingRocks.h"
#include "arenas/tweened/LavaFloaters.h"
#include "arenas/tweened/PlatTrap.h"
#include "arenas/tweened/SlidersAndGears.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/endgame.h"

namespace game {

namespace {
struct PlacementTuning {
  float thickness = 0.8f;        // units, of the moving platforms
  // Trap platforms (arena 15): the sides over the sea, the middle one high over the floor.
  float trapWidth = 6.5f;
  float trapOut = 5.f;           // units past the floor's end
  float trapRise = 1.f;          // above the floor top
  float midWidth = 8.f;          // at scale 1 (it shows at 0.77)
  float midRise = 10.5f;
  // Rocks (arena 32): on the floor, clear of the spawn points and the bridge.
  Vec2 rockSize{3.5f, 3.f};
  float rockInner = 14.f, rockOuter = 19.f;
  // Sliding platforms (arena 1), level with the floor.
  float sliderWidth = 7.f;
  // Gears (arena 14).
  float gearRadius = 2.2f, toothDepth = 0.7f, toothWidth = 0.85f;
  int teeth = 8;                 // even: each collider bar makes two
  float gearX = 16.5f, gearRise = 7.5f;
  // Sinking lava platforms (arena 17): at rest level with the floor, beside it.
  float liftWidth = 5.f;
  float liftOut = 3.5f;          // centre past the floor's end
  // Floating sticks (arena 28).
  float stickWidth = 7.f, stickThickness = 0.6f;
  float stickOut = 5.f;
  float stickFloat = 0.6f;       // centre over the lava at mid-bob
  float bubbleX[3] = {-4.2f, 3.8f, -2.f};
  int movingOrder = 1;           // over the floor where they overlap it
  int bubbleOrder = 1;           // behind the lava (2)
};
constexpr PlacementTuning kPlace{};

struct Palette {
  Color trap{1, 1, 1, 1};        // the trap cycle tints it red and back to this
  Color rock{0.42f, 0.4f, 0.38f, 1};
  Color lids{0.34f, 0.32f, 0.3f, 1};
  Color eye{1, 1, 1, 1};
  Color pupil{0.05f, 0.05f, 0.05f, 1};
  Color gear{0.5f, 0.55f, 0.6f, 1};
  Color hub{0.3f, 0.32f, 0.36f, 1};
  Color lift{0.45f, 0.2f, 0.1f, 1};
  Color stick{0.5f, 0.33f, 0.16f, 1};
  Color bubble{1, 0.62f, 0.2f, 0};  // fades in
};
constexpr Palette kPal{};

GameObject* Anchor(const TweenedSite& s, const char* name, Vec2 at) {
  GameObject* g = s.scene.CreateGameObject(name, s.root);
  g->transform()->SetPosition(Vec3{at.x, at.y, 0});
  return g;
}

// A kinematic body that follows its transform, so tweens move it and it carries its riders.
void Follow(GameObject* g) {
  auto* rb = g->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Kinematic);
  rb->SetFollowsTransform(true);
}

// A moving platform of ground under `parent`, at `local`.
GameObject* MovingBlock(const TweenedSite& s, Transform* parent, const char* name, Vec2 local, Vec2 size, Color c) {
  GameObject* g = MakeTerrainBlock(s.scene, parent, name, {0, 0}, size, Tags::kGround, c);
  g->transform()->SetLocalPosition(Vec3{local.x, local.y, 0});
  g->GetComponent<SpriteRenderer>()->sortingOrder = kPlace.movingOrder;
  Follow(g);
  return g;
}

SpriteRenderer* Picture(const TweenedSite& s, Transform* parent, const char* name, Vec2 local, Sprite sprite, Color c,
                        int order) {
  GameObject* g = s.scene.CreateGameObject(name, parent);
  g->transform()->SetLocalPosition(Vec3{local.x, local.y, 0});
  return AddShapeSprite(g, std::move(sprite), c, order);
}

void PlaceTraps(const TweenedSite& s) {
  const auto& k = kPlace;
  GameObject* holder = Anchor(s, "PlatTrap", {0, s.floorTop});
  auto* trap = holder->AddComponent<PlatTrap>();
  holder->AddComponent<VioetTrap>();
  const float x = s.half + k.trapOut;
  const Vec2 side{k.trapWidth, k.thickness};
  trap->leftPlatf = MovingBlock(s, holder->transform(), "TrapLeft", {-x, k.trapRise}, side, kPal.trap);
  trap->rightPlatf = MovingBlock(s, holder->transform(), "TrapRight", {x, k.trapRise}, side, kPal.trap);
  GameObject* mid = MovingBlock(s, holder->transform(), "TrapMiddle", {0, k.midRise}, {k.midWidth, k.thickness}, kPal.trap);
  mid->transform()->SetLocalScale(Vec3{kTrapMiddleScale, kTrapMiddleScale, 0});
  trap->midPlatf = mid;
}

// A rock on the lava layer (deadly, and seen by the bots), resting up high, with eyes and lids.
template <typename R>
R* Rock(const TweenedSite& s, float x) {
  const auto& k = kPlace;
  // The anchor sits under a landed rock's centre by its landing height: the rock lands on the floor.
  GameObject* anchor = Anchor(s, "RockColumn", {x, s.floorTop + k.rockSize.y * 0.5f - kRockDownY});
  GameObject* rock = MakeLavaPool(s.scene, anchor->transform(), {0, 0}, k.rockSize);
  rock->name = "Rock";
  rock->transform()->SetLocalPosition(Vec3{0, kRockUpY, 0});
  auto* sr = rock->GetComponent<SpriteRenderer>();
  sr->color = kPal.rock;
  Follow(rock);
  Transform* rt = rock->transform();
  // The lids travel 0.2 units (open 0.421, shut 0.218): eyes that size, under a brow.
  for (float ex : {-0.6f, 0.6f}) {
    Picture(s, rt, "Eye", {ex, 0.12f}, Sprite::Circle(0.45f), kPal.eye, sr->sortingOrder + 1);
    Picture(s, rt, "Pupil", {ex, 0.08f}, Sprite::Circle(0.2f), kPal.pupil, sr->sortingOrder + 2);
  }
  SpriteRenderer* lids = Picture(s, rt, "Eyelids", {0, 0.421f}, Sprite::Box(2, 0.45f), kPal.lids, sr->sortingOrder + 3);
  R* r = rock->AddComponent<R>();
  if constexpr (std::is_same_v<R, Rock1Moving>) r->paupieresRock1 = lids->gameObject();
  else r->paupieresRock = lids->gameObject();
  return r;
}

void PlaceRocks(const TweenedSite& s) {
  const auto& k = kPlace;
  Rock<Rock1Moving>(s, -k.rockInner);
  Rock<Rock2Moving>(s, k.rockInner);
  Rock<Rock3Moving>(s, -k.rockOuter);
  Rock<Rock3Moving>(s, k.rockOuter);
}

void PlaceSliders(const TweenedSite& s) {
  const auto& k = kPlace;
  GameObject* holder = Anchor(s, "SlidingPlatforms", {0, 0});
  const float y = s.floorTop - k.thickness * 0.5f;
  const Vec2 size{k.sliderWidth, k.thickness};
  auto* lean = holder->AddComponent<LeanMovePlatform>();
  // They start at their inner stops and slide out first.
  lean->platformLeft = MovingBlock(s, holder->transform(), "SlidingLeft", {kSlideStops.leftInSecond, y}, size, s.platform);
  lean->platformRight = MovingBlock(s, holder->transform(), "SlidingRight", {kSlideStops.rightIn, y}, size, s.platform);
}

// A bar through the hub, ending in a tooth at each end, at `degrees`: few fixtures for Box2D.
std::vector<Vec2> ToothBar(float degrees) {
  const auto& k = kPlace;
  const float r = k.gearRadius + k.toothDepth, w = k.toothWidth * 0.5f;
  const float a = degrees * 0.0174533f, c = std::cos(a), sn = std::sin(a);
  std::vector<Vec2> pts;
  for (Vec2 p : {Vec2{-r, -w}, Vec2{r, -w}, Vec2{r, w}, Vec2{-r, w}}) pts.push_back({p.x * c - p.y * sn, p.x * sn + p.y * c});
  return pts;
}

template <typename G>
void Gear(const TweenedSite& s, float x) {
  const auto& k = kPlace;
  GameObject* g = s.scene.CreateGameObject("Gear", s.root);
  g->tag = Tags::kGround;
  g->SetLayer(Layers::kGround);
  g->transform()->SetPosition(Vec3{x, s.floorTop + k.gearRise, 0});
  g->AddComponent<CircleCollider2D>()->SetRadius(k.gearRadius);
  const float step = 360.f / static_cast<float>(k.teeth);
  for (int i = 0; i < k.teeth / 2; ++i) g->AddComponent<PolygonCollider2D>()->SetPoints(ToothBar(step * static_cast<float>(i)));
  Follow(g);
  // The picture: a wheel with square teeth and a hub, turning with the body.
  Transform* t = g->transform();
  Picture(s, t, "Wheel", {0, 0}, Sprite::Circle(2 * k.gearRadius + 0.1f), kPal.gear, kPlace.movingOrder);
  for (int i = 0; i < k.teeth; ++i) {
    const float a = step * static_cast<float>(i) * 0.0174533f;
    const float r = k.gearRadius + k.toothDepth * 0.5f - 0.05f;
    SpriteRenderer* tooth = Picture(s, t, "Tooth", {r * std::cos(a), r * std::sin(a)},
                                    Sprite::Box(k.toothDepth + 0.1f, k.toothWidth), kPal.gear, kPlace.movingOrder);
    tooth->transform()->SetLocalEulerZ(step * static_cast<float>(i));
  }
  Picture(s, t, "Hub", {0, 0}, Sprite::Circle(1.1f), kPal.hub, kPlace.movingOrder + 1);
  Picture(s, t, "Spoke", {0, 0}, Sprite::Box(2 * k.gearRadius - 0.6f, 0.35f), kPal.hub, kPlace.movingOrder + 1);
  g->AddComponent<G>();
}

void PlaceGears(const TweenedSite& s) {
  Gear<LeanRotateArround>(s, -kPlace.gearX);
  Gear<LeanRotateRight>(s, kPlace.gearX);
}

void PlaceLavaLifts(const TweenedSite& s) {
  const auto& k = kPlace;
  for (float side : {-1.f, 1.f}) {
    // The anchor puts the platform's top level with the floor at rest.
    GameObject* anchor =
        Anchor(s, "LavaLift", {side * (s.half + k.liftOut), s.floorTop - k.thickness * 0.5f - kLavaPlatformUpY});
    GameObject* p =
        MovingBlock(s, anchor->transform(), "LavaPlatform", {0, kLavaPlatformUpY}, {k.liftWidth, k.thickness}, kPal.lift);
    p->AddComponent<MovePlatLava>();
  }
}

void PlaceFloatingSticks(const TweenedSite& s) {
  const auto& k = kPlace;
  for (float side : {-1.f, 1.f}) {
    const float x = side * (s.half + k.stickOut);
    GameObject* holder = Anchor(s, "FloatingStick", {x, s.lavaTop + k.stickFloat - (kStickHighY + kStickLowY) * 0.5f});
    auto* v = holder->AddComponent<VarnFlottant>();
    v->varnFlottant = MovingBlock(s, holder->transform(), "Stick", {0, kStickHighY}, {k.stickWidth, k.stickThickness}, kPal.stick);
    Ref<GameObject>* bubbles[3] = {&v->bubbleOne, &v->bubbleTwo, &v->bubbleThree};
    for (size_t i = 0; i < 3; ++i) {
      SpriteRenderer* b = Picture(s, holder->transform(), "Bubble", {side * k.bubbleX[i], kBubbleStartY[i]},
                                  Sprite::Circle(1), kPal.bubble, k.bubbleOrder);
      b->transform()->SetLocalScale(Vec3{0, 0, 0});
      *bubbles[i] = b->gameObject();
    }
  }
}
}  // namespace

void PlaceTweenedObjects(int number, const TweenedSite& site) {
  switch (number) {
    case 1: PlaceSliders(site); break;
    case 14: PlaceGears(site); break;
    case 15: PlaceTraps(site); break;
    case 17: PlaceLavaLifts(site); break;
    case 28: PlaceFloatingSticks(site); break;
    case 32: PlaceRocks(site); break;
    default: break;
  }
}

}  // namespace game
