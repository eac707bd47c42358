#include "arenas/ArenaBlocks.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
struct LavaTuning {
  float triggerDepth = 0.6f;  // units of the killing trigger above the pool's solid bottom
  int sortingOrder = 2;
};
constexpr LavaTuning kLava{};
}  // namespace

GameObject* MakeArenaRoot(Scene& s, const char* name) { return s.CreateGameObject(name); }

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

GameObject* MakeLavaPool(Scene& s, Transform* parent, Vec2 center, Vec2 size) {
  GameObject* pool = s.CreateGameObject("Lava", parent);
  pool->SetLayer(Layers::kLava);
  pool->transform()->SetPosition(Vec3{center.x, center.y, 0});
  auto* bottom = pool->AddComponent<BoxCollider2D>();
  bottom->SetSize(size);
  auto* sr = pool->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Box(size.x, size.y);
  sr->color = kArenaColours.lava;
  sr->sortingOrder = kLava.sortingOrder;
  // The killing zone sits on the surface, so a fighter that falls in touches it at once.
  GameObject* zone = s.CreateGameObject("LavaSurface", pool->transform());
  zone->SetLayer(Layers::kLava);
  zone->transform()->SetLocalPosition(Vec3{0, size.y * 0.5f, 0});
  auto* trig = zone->AddComponent<BoxCollider2D>();
  trig->SetSize(Vec2{size.x, kLava.triggerDepth * 2});
  trig->SetTrigger(true);
  zone->tag = Tags::kHazard;
  if (HazardLink::makeDeadly) HazardLink::makeDeadly(zone);
  else Log::Debug("lava without its killing component yet");
  return pool;
}

}  // namespace game
