// The numbered arenas: each one is a row of the layout table below, built from terrain blocks,
// lava and an enclosure, so no fighter falls or flies away alive for good.
#include "arenas/NumberedArenas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arenas/ArenaBlocks.h"
#include "arenas/movers/MoverPlacement.h"
#include "arenas/movers/Movers.h"
#include "arenas/parallax/Parallax.h"
#include "arenas/tweened/TweenedPlacement.h"
#include "engine/render/SpriteRenderer.h"
#include "match/flow/ArenaTable.h"

namespace game {

namespace {

struct NumberedTuning {
  float enclosureHalf = 43.f;      // units: just past the match boundaries at ±40
  float enclosureTop = 46.f;       // units
  float enclosureThickness = 2.f;
  float wideEnclosureHalf = 112.f; // arena 41 plays between far boundaries
  float bottomZoneY = -24.f;       // the deadly floor under every arena
  float bottomZoneThickness = 8.f;
  float floorThickness = 2.f;
  float platformThickness = 0.6f;
  float pitWidth = 6.f;            // units of lava between the floor and a ledge
  float pitDepth = 3.f;            // lava surface under the floor top
  float seaDepth = 7.f;            // lava sea under the floor top
  float lavaThickness = 1.f;
  float strip = 4.f;               // width of a lava strip lying on the floor
  float hangingY = 12.f;           // lava blocks hanging over the floor, above its top
  float hillsSpeed = 0.5f;         // share of the camera's travel the far hills follow
  float treesSpeed = 0.25f;
  int hillsOrder = -60, treesOrder = -50;  // behind the clouds (-20), before the sky (-100)
  float moverY = 9.5f;             // above the floor: clear of a standing fighter
  float moverReach = 12.f;         // units each side of the centre
  float swingY = 13.f;
  Vec2 swingSize{10, 0.6f};
  float swingSpeed = 0.5f;         // degrees per step
  float extraHalf = 5.f;           // units added to every floor's half-width
  float maxHalf = 28.f;            // within the match boundaries
};
constexpr NumberedTuning kNum{};

/// A lava sea under an island, pits beside the floor, lava strips lying on a floor that runs
/// to the enclosure, or nothing (the two arenas played only with health bars).
enum class Hazard { kPits, kSea, kStrips, kNone };

struct Layout {
  int number;         // the arena number (the row)
  float half;         // half-width of the main floor, units
  float floorTop;     // where the fighters stand
  Hazard hazard;
  int platforms;      // one of the platform patterns below
  float ramp;         // degrees of the ramps at the floor's ends (0: none)
  bool walls;         // short walls at the floor's ends
  bool lavaCeiling;   // lava blocks hanging over the floor
  float shade;        // how dark the ground is beside the sky colour, 0..1
};

// Every arena differs from the others in at least one of hazard, floor, platforms, ramps and walls.
constexpr Layout kLayouts[] = {
    {0, 12, -4, Hazard::kPits, 1, 0, true, false, 0.35f},
    {1, 10, -4, Hazard::kSea, 2, 0, false, false, 0.4f},
    {2, 14, -4, Hazard::kPits, 3, 0, false, false, 0.45f},
    {3, 16, -4, Hazard::kStrips, 4, 0, false, false, 0.3f},
    {4, 11, -4, Hazard::kSea, 5, 20, false, false, 0.5f},
    {5, 13, -4, Hazard::kPits, 6, 0, false, true, 0.35f},
    {6, 18, -4, Hazard::kStrips, 2, 25, false, false, 0.4f},
    {7, 12, -8, Hazard::kSea, 1, 0, true, false, 0.3f},
    {8, 15, -4, Hazard::kPits, 7, 0, true, false, 0.5f},
    {9, 9.5f, -4, Hazard::kSea, 3, 0, false, false, 0.45f},
    {10, 20, -4, Hazard::kStrips, 5, 0, false, true, 0.3f},
    {11, 13, -4, Hazard::kPits, 0, 30, false, false, 0.4f},
    {12, 10.5f, -4, Hazard::kSea, 6, 15, false, false, 0.35f},
    {13, 14, -8, Hazard::kPits, 4, 0, true, false, 0.5f},
    {14, 17, -4, Hazard::kStrips, 7, 0, true, false, 0.45f},
    {15, 12, -4, Hazard::kSea, 4, 0, true, false, 0.3f},
    {16, 11, -4, Hazard::kPits, 2, 20, true, false, 0.4f},
    {17, 13, -4, Hazard::kSea, 7, 0, false, true, 0.35f},
    {18, 19, -4, Hazard::kStrips, 1, 20, false, false, 0.5f},
    {19, 15, -4, Hazard::kPits, 5, 0, true, true, 0.3f},
    {20, 12, -4, Hazard::kSea, 0, 0, true, false, 0.45f},
    {22, 20, -8, Hazard::kNone, 1, 0, true, false, 0.4f},
    {23, 10, -4, Hazard::kSea, 6, 25, false, false, 0.35f},
    {24, 16, -4, Hazard::kPits, 0, 0, false, true, 0.5f},
    {25, 21, -4, Hazard::kStrips, 6, 0, true, false, 0.3f},
    {26, 12.5f, -4, Hazard::kSea, 2, 0, true, true, 0.4f},
    {27, 14, -4, Hazard::kPits, 3, 20, true, false, 0.45f},
    {28, 11, -4, Hazard::kSea, 8, 0, false, false, 0.35f},
    {29, 15, -4, Hazard::kStrips, 3, 0, true, true, 0.5f},
    {30, 13, -4, Hazard::kPits, 8, 0, false, false, 0.3f},
    {31, 10, -4, Hazard::kSea, 1, 30, false, true, 0.4f},
    {32, 17, -4, Hazard::kPits, 2, 0, false, false, 0.45f},
    {33, 22, -4, Hazard::kStrips, 8, 20, false, false, 0.35f},
    {34, 12, -4, Hazard::kSea, 3, 20, true, false, 0.5f},
    {35, 14, -4, Hazard::kPits, 5, 25, false, false, 0.3f},
    {36, 18, -4, Hazard::kStrips, 0, 0, true, false, 0.4f},
    {37, 11.5f, -4, Hazard::kSea, 5, 0, true, true, 0.45f},
    {38, 15, -4, Hazard::kPits, 7, 20, false, true, 0.35f},
    {39, 24, -4, Hazard::kNone, 6, 0, false, false, 0.5f},
    {40, 13, -4, Hazard::kSea, 8, 20, true, false, 0.3f},
    {41, 30, -4, Hazard::kPits, 4, 0, false, false, 0.4f},
};

Color Shade(Color sky, float shade) {
  // Darker than the sky so the ground reads against it.
  float k = (1 - shade) * 0.5f;
  return Color(sky.r * k, sky.g * k, sky.b * k, 1);
}

struct Kit {
  Scene& s;
  Transform* root;
  Color ground, platform, wall;

  GameObject* Block(const char* name, Vec2 c, Vec2 size, const char* tag, Color col, float angle = 0) {
    GameObject* g = MakeTerrainBlock(s, root, name, c, size, tag, col);
    if (angle != 0) g->transform()->SetEulerZ(angle);
    return g;
  }
  void Plat(float x, float y, float w) {
    Block("Platform", {x, y}, {w, kNum.platformThickness}, Tags::kGround, platform);
  }
  void Lava(Vec2 c, Vec2 size) { MakeLavaPool(s, root, c, size); }
};

// Far hills and nearer trees on parallax layers; the trees take their tint from the sky.
void BuildBackdrop(Kit& k, const Layout& l, const ArenaRow& row) {
  const auto& n = kNum;
  auto layer = [&](const char* name) {
    GameObject* g = k.s.CreateGameObject(name, k.root);
    g->transform()->SetPosition(Vec3{0, l.floorTop, 0});
    return g;
  };
  GameObject* hills = layer("Hills");
  auto* hp = hills->AddComponent<DefaultParallax>();
  hp->Speed = n.hillsSpeed;
  const float phase = static_cast<float>(l.number % 5);
  for (int i = 0; i < 4; ++i) {
    GameObject* h = k.s.CreateGameObject("Hill", hills->transform());
    const float d = 18 + 4.f * static_cast<float>((i + l.number) % 3);
    h->transform()->SetLocalPosition(Vec3{-36 + 24.f * static_cast<float>(i) + phase * 2, -d * 0.25f, 0});
    auto* sr = h->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Circle(d);
    sr->color = Shade(row.skyEnd, 0.25f);
    sr->sortingOrder = n.hillsOrder;
  }
  GameObject* trees = layer("Trees");
  auto* tp = trees->AddComponent<ParralaxTree>();
  tp->Speed = n.treesSpeed;
  tp->AdaptColor = true;
  tp->ratioColor = 2;
  for (int i = 0; i < 6; ++i) {
    GameObject* t = k.s.CreateGameObject("Tree", trees->transform());
    const float h = 3 + static_cast<float>((i * 7 + l.number) % 4);
    t->transform()->SetLocalPosition(Vec3{-30 + 12.f * static_cast<float>(i) + phase, h * 0.5f, 0});
    auto* sr = t->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Capsule(1.6f, h);
    sr->sortingOrder = n.treesOrder;
  }
}

// Platforms over the spawn points' floor height `y`: where they pass over a spawn point they
// stay clear of a standing fighter (about 8 units tall).
void BuildPlatforms(Kit& k, int pattern, float y, float half) {
  switch (pattern) {
    case 1:  // two side platforms and a high middle one
      k.Plat(-13.5f, y + 5.5f, 7);
      k.Plat(13.5f, y + 5.5f, 7);
      k.Plat(0, y + 10.5f, 9);
      break;
    case 2:  // a long high bridge
      k.Plat(0, y + 9.5f, 22);
      break;
    case 3:  // stairs rising to the right
      k.Plat(-15, y + 4, 5);
      for (int i = 0; i < 3; ++i) k.Plat(-7 + 8.f * static_cast<float>(i), y + 9.5f + 2.5f * static_cast<float>(i), 5);
      break;
    case 4:  // two high ledges near the floor's ends
      k.Plat(-half + 3, y + 9.5f, 6);
      k.Plat(half - 3, y + 9.5f, 6);
      break;
    case 5:  // five scattered small platforms
      k.Plat(-14, y + 5, 4);
      k.Plat(-6, y + 9, 4);
      k.Plat(0, y + 12, 3);
      k.Plat(6, y + 9, 4);
      k.Plat(14, y + 5, 4);
      break;
    case 6:  // a pyramid of three
      k.Plat(-13, y + 6, 6);
      k.Plat(13, y + 6, 6);
      k.Plat(0, y + 11, 7);
      break;
    case 7:  // pillars standing on the floor, clear of the spawn points
      for (float x : {-11.f, 11.f}) k.Block("Pillar", {x, y + 2}, {1.5f, 4}, Tags::kWall, k.wall);
      k.Plat(0, y + 9, 12);
      break;
    case 8:  // a zigzag of platforms
      k.Plat(-14, y + 5, 5);
      k.Plat(-3, y + 9.5f, 6);
      k.Plat(8, y + 11.5f, 6);
      k.Plat(16, y + 6, 5);
      break;
    default:
      break;
  }
}

GameObject* BuildNumbered(Scene& s, const Layout& layout, const ArenaRow& row) {
  const auto& n = kNum;
  // Room for four fighters to fight a while before the lava.
  const Layout l = [&] {
    Layout w = layout;
    w.half = std::min(layout.half + n.extraHalf, row.farBoundaries ? layout.half + n.extraHalf : n.maxHalf);
    return w;
  }();
  GameObject* rootObj = MakeArenaRoot(s, row.templ);
  Kit k{s, rootObj->transform(), Shade(row.skyStart, l.shade), Shade(row.skyEnd, l.shade * 0.8f),
        Shade(row.skyStart, std::min(1.f, l.shade + 0.2f))};
  const float top = l.floorTop;
  const float fy = top - n.floorThickness * 0.5f;
  const float encl = row.farBoundaries ? n.wideEnclosureHalf : n.enclosureHalf;

  // The main floor, always under the four spawn points.
  k.Block("Floor", {0, fy}, {2 * l.half, n.floorThickness}, Tags::kGround, k.ground);
  switch (l.hazard) {
    case Hazard::kPits: {
      const float outer = l.half + n.pitWidth;
      const float ledge = encl - outer;
      for (float side : {-1.f, 1.f}) {
        k.Block("Ledge", {side * (outer + ledge * 0.5f), fy}, {ledge, n.floorThickness}, Tags::kGround, k.ground);
        k.Lava({side * (l.half + n.pitWidth * 0.5f), top - n.pitDepth - n.lavaThickness * 0.5f},
               {n.pitWidth, n.lavaThickness});
      }
      break;
    }
    case Hazard::kSea:
      k.Lava({0, top - n.seaDepth - n.lavaThickness * 0.5f}, {2 * encl, n.lavaThickness});
      break;
    case Hazard::kStrips: {
      const float rest = encl - l.half;
      for (float side : {-1.f, 1.f}) {
        k.Block("FloorSide", {side * (l.half + rest * 0.5f), fy}, {rest, n.floorThickness}, Tags::kGround, k.ground);
        k.Lava({side * (l.half + n.strip * 0.5f + 1), top + n.lavaThickness * 0.5f}, {n.strip, n.lavaThickness});
        k.Lava({side * (encl - n.strip * 0.5f - 1), top + n.lavaThickness * 0.5f}, {n.strip, n.lavaThickness});
      }
      break;
    }
    case Hazard::kNone: {
      const float rest = encl - l.half;
      for (float side : {-1.f, 1.f})
        k.Block("FloorSide", {side * (l.half + rest * 0.5f), fy}, {rest, n.floorThickness}, Tags::kGround, k.ground);
      break;
    }
  }
  if (l.ramp != 0) {
    // Ramps rising outward, past the pits and strips so the lava stays open.
    const float start = l.half + (l.hazard == Hazard::kPits ? n.pitWidth : l.hazard == Hazard::kStrips ? n.strip + 2 : 0);
    const float len = 7.f;
    const float rad = l.ramp * 3.14159265f / 180.f;
    const float dx = std::cos(rad) * len * 0.5f, dy = std::sin(rad) * len * 0.5f;
    k.Block("Ramp", {-start - dx + 1, top + dy - 0.5f}, {len, 1}, Tags::kGround, k.ground, -l.ramp);
    k.Block("Ramp", {start + dx - 1, top + dy - 0.5f}, {len, 1}, Tags::kGround, k.ground, l.ramp);
  }
  if (l.walls && l.ramp == 0)
    for (float side : {-1.f, 1.f})
      k.Block("Wall", {side * (l.half - 0.75f), top + 1.5f}, {1.5f, 3}, Tags::kWall, k.wall);
  if (l.lavaCeiling)
    for (float x : {-9.f, 9.f}) k.Lava({x, top + n.hangingY + 4}, {3, 1});
  BuildPlatforms(k, l.platforms, std::max(top, -4.f), l.half);
  const float lavaTop = l.hazard == Hazard::kSea ? top - n.seaDepth : l.hazard == Hazard::kPits ? top - n.pitDepth : top;
  PlaceTweenedObjects(l.number, {s, k.root, top, l.half, lavaTop, k.platform});
  BuildBackdrop(k, l, row);
  const float base = std::max(top, -4.f);
  if (l.platforms == 0) {
    // A platform going back and forth over the floor along two waypoints.
    GameObject* p = k.Block("PathPlatform", {0, base + n.moverY}, {6, n.platformThickness}, Tags::kGround, k.platform);
    MakeMovingBlock(p);
    auto* f = p->AddComponent<PlatformPathFollow>();
    for (float x : {-n.moverReach, n.moverReach}) {
      GameObject* w = k.s.CreateGameObject("Waypoint", k.root);
      w->transform()->SetPosition(Vec3{x, base + n.moverY, 0});
      f->waypoints.push_back(w->transform());
    }
  }
  PlaceArenaMovers({s, k.root, l.number, top, l.half, k.platform});
  if (l.hazard == Hazard::kNone) {
    // A bar swinging high over the closed floor.
    GameObject* bar = k.Block("SwingBar", {0, base + n.swingY}, n.swingSize, Tags::kGround, k.platform);
    MakeMovingBlock(bar);
    bar->AddComponent<rotationCycle>()->turnSpeed = n.swingSpeed;
  }

  // The enclosure: walls and a ceiling past the boundaries (some arenas hide those), and a deadly
  // floor under everything.
  const float h = n.enclosureTop - n.bottomZoneY;
  const float midY = (n.enclosureTop + n.bottomZoneY) * 0.5f;
  for (float side : {-1.f, 1.f})
    k.Block("Enclosure", {side * (encl + n.enclosureThickness * 0.5f), midY}, {n.enclosureThickness, h}, Tags::kWall,
            k.wall);
  k.Block("Ceiling", {0, n.enclosureTop + n.enclosureThickness * 0.5f}, {2 * encl + 2 * n.enclosureThickness, n.enclosureThickness},
          Tags::kWall, k.wall);
  k.Lava({0, n.bottomZoneY - n.bottomZoneThickness * 0.5f}, {2 * encl, n.bottomZoneThickness});
  return rootObj;
}

bool RegisterAll() {
  for (const Layout& l : kLayouts) {
    const ArenaRow* row = FindArenaRow(l.number);
    if (!row) continue;
    eng::RegisterPrefab(row->templ, [&l, row](Scene& s) { return BuildNumbered(s, l, *row); });
  }
  return true;
}

}  // namespace

int NumberedArenaCount() { return static_cast<int>(std::size(kLayouts)); }

}  // namespace game

static const bool kReg = game::RegisterAll();
