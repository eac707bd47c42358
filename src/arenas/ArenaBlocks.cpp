/*
 * Builds the pieces that the arena builders place under one root: pictures, solid blocks, and the
 * floor and walls derived from a shared frame. Positions are world points at a piece's centre, so
 * callers convert from edges by half a size. Floor and walls go through the terrain block helper,
 * while lava is put together separately because its layer, tag and behaviour differ.
 */
#include "arenas/ArenaBlocks.h"

#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/effects/EffectPrefabParts.h"
#include "match/effects/endgame.h"

namespace game {

namespace {
struct LavaTuning {
  int sortingOrder = 2;
};
constexpr LavaTuning kLava{};
}  // namespace

GameObject* MakeArenaRoot(Scene& s, const char* name) { return s.CreateGameObject(name); }

GameObject* MakeArenaSprite(Scene& s, Transform* parent, const char* name, Vec3 at, Sprite shape, Color c,
                            int order) {
  GameObject* g = s.CreateGameObject(name, parent);
  g->transform()->SetPosition(at);
  AddShapeSprite(g, std::move(shape), c, order);
  return g;
}

// Collider and picture get the same size, so what is seen is what is solid. Walls also land on the
// ground layer; only the tag tells them from floor.
GameObject* MakeTerrainBlock(Scene& s, Transform* parent, const char* name, Vec2 center, Vec2 size,
                             const char* tag, Color color) {
  GameObject* g = s.CreateGameObject(name, parent);
  g->tag = tag;
  g->SetLayer(Layers::kGround);
  g->transform()->SetPosition(Vec3{center.x, center.y, 0});
  auto* box = g->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  auto* sr = g->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(size.x, size.y);
  sr->color = color;
  return g;
}

// The block must already have its collider, as one from MakeTerrainBlock does; whoever moves it
// then moves the transform.
Rigidbody2D* MakeMovingBlock(GameObject* block) {
  auto* rb = block->AddComponent<Rigidbody2D>();
  rb->SetBodyType(BodyType::Kinematic);
  rb->SetFollowsTransform(true);  // travels over the step, carrying what stands on it
  return rb;
}

// With the default frame the centre is y -4 - 1 = -5 and the width 50 + 4 = 54, so the floor also
// runs under both walls.
GameObject* MakeArenaFloor(Scene& s, Transform* parent, const ArenaFrame& f) {
  return MakeTerrainBlock(s, parent, "Floor", {0, f.floorTop - f.floorThickness * 0.5f},
                          {f.width + 2 * f.wallThickness, f.floorThickness}, Tags::kGround, kArenaColours.ground);
}

void MakeArenaWalls(Scene& s, Transform* parent, const ArenaFrame& f) {
  // Half the height above the floor top puts the wall's foot on it: -4 + 20 = 16, spanning -4 to
  // 36.
  float wy = f.floorTop + f.wallHeight * 0.5f;
  // Half a thickness outwards keeps the inner faces at the frame's width: 25 + 1 = 26, with faces
  // at -25 and 25.
  float wx = f.width * 0.5f + f.wallThickness * 0.5f;
  MakeTerrainBlock(s, parent, "WallLeft", {-wx, wy}, {f.wallThickness, f.wallHeight}, Tags::kWall, kArenaColours.wall);
  MakeTerrainBlock(s, parent, "WallRight", {wx, wy}, {f.wallThickness, f.wallHeight}, Tags::kWall, kArenaColours.wall);
}

// `center` is the middle of the slab, not its surface: for a surface at -7 and a thickness of 1,
// the lava arena passes y -7.5.
GameObject* MakeLavaPool(Scene& s, Transform* parent, Vec2 center, Vec2 size) {
  GameObject* pool = s.CreateGameObject("Lava", parent);
  pool->SetLayer(Layers::kLava);
  pool->tag = Tags::kHazard;
  pool->transform()->SetPosition(Vec3{center.x, center.y, 0});
  pool->AddComponent<BoxCollider2D>()->SetSize(size);
  auto* sr = pool->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(size.x, size.y);
  sr->color = kArenaColours.lava;
  sr->sortingOrder = kLava.sortingOrder;
  pool->AddComponent<endgame>();
  return pool;
}

}  // namespace game
