/*
 * Builds a camera and a solid floor from the caller's layout, and makes fighters from the prefab
 * to stand on it. The two functions share no state: the spawner takes the ground level as y = 0,
 * where the floor's top lies.
 */
#include "devscenes/TestStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "match/controls/humCont.h"
#include "match/fighter/FighterPrefab.h"

namespace game {

void BuildTestStage(Scene& s, const TestStageLayout& k) {
  GameObject* cam = s.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vec3{k.cameraAt.x, k.cameraAt.y, -10});
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = k.cameraSize;
  c->backgroundColor = k.sky;

  GameObject* floor = s.CreateGameObject("Floor");
  floor->tag = Tags::kGround;
  floor->SetLayer(Layers::kGround);
  // Lowered by half its depth so the top lies at y = 0: a depth of 2 centres it at -1.
  floor->transform()->SetPosition(Vec2{0, -k.floorDepth / 2});
  floor->AddComponent<BoxCollider2D>()->SetSize({k.floorWidth, k.floorDepth});
  auto* fs = floor->AddComponent<SpriteRenderer>();
  fs->sprite = Sprite::Box(k.floorWidth, k.floorDepth);
  fs->color = k.floorColor;
}

PlayerDirection* SpawnTestFighter(Scene& s, float x, Color color, bool human) {
  GameObject* f = CallPrefabFactory(s, kFighterPrefab);
  f->transform()->SetPosition(Vec2{x, 0});
  for (SpriteRenderer* sr : f->GetComponent<FighterSprites>()->body)
    if (sr) sr->color = color;
  // A false `human` leaves humCont as the prefab made it.
  if (human) f->GetComponent<humCont>()->SetEnabled(true);
  return f->GetComponent<PlayerDirection>();
}

}  // namespace game
