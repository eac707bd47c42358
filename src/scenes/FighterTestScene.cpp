// "stickduel --test-scene fighters": two fighters on a flat floor, the first driven by a person
// on the right stick (mouse or finger), the second standing still. For looking and playing
// with the body before the match scene exists.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "match/GameManager.h"
#include "match/PlayerDirection.h"
#include "match/humCont.h"
#include "scenes/FighterPrefab.h"
#include "scenes/StickLayerPrefab.h"

namespace game {

namespace {

struct FighterSceneLayout {
  float cameraSize = 6.f;       // half the view height, units
  Vec2 cameraAt{0, 3.5f};
  float floorWidth = 60.f;
  float floorDepth = 2.f;
  float firstX = -3.f, secondX = 3.f;
  Color floorColor{0.35f, 0.3f, 0.25f, 1};
  Color sky{0.55f, 0.75f, 0.95f, 1};
  Color colors[2] = {{0.1f, 0.35f, 0.9f, 1}, {0.85f, 0.15f, 0.1f, 1}};
};

void BuildFighterScene(Scene& s) {
  const FighterSceneLayout k;
  ApplyFighterLayerMatrix();
  GameObject* m = s.CreateGameObject(GameManager::kObjectName);
  m->AddComponent<GameManager>();

  GameObject* cam = s.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vec3{k.cameraAt.x, k.cameraAt.y, -10});
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = k.cameraSize;
  c->backgroundColor = k.sky;

  GameObject* floor = s.CreateGameObject("Floor");
  floor->tag = Tags::kGround;
  floor->SetLayer(Layers::kGround);
  floor->transform()->SetPosition(Vec2{0, -k.floorDepth / 2});
  floor->AddComponent<BoxCollider2D>()->SetSize({k.floorWidth, k.floorDepth});
  auto* fs = floor->AddComponent<SpriteRenderer>();
  fs->sprite = Sprite::Box(k.floorWidth, k.floorDepth);
  fs->color = k.floorColor;

  CallPrefabFactory(s, kStickLayerPrefab);
  for (int i = 0; i < 2; ++i) {
    GameObject* f = CallPrefabFactory(s, kFighterPrefab);
    f->transform()->SetPosition(Vec2{i == 0 ? k.firstX : k.secondX, 0});
    auto* pd = f->GetComponent<PlayerDirection>();
    pd->Type = i;
    for (SpriteRenderer* sr : f->GetComponent<FighterSprites>()->body)
      if (sr) sr->color = k.colors[i];
    if (i == 0) f->GetComponent<humCont>()->SetEnabled(true);
  }
}

const bool kReg = (Engine::RegisterScene(910, "test-fighters", &BuildFighterScene), true);

}  // namespace

}  // namespace game
