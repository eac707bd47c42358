// "stickduel --test-scene fighters": two fighters on a flat floor, the first driven by a person
// on the right stick (mouse or finger), the second standing still. For looking and playing
// with the body before the match scene exists.
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/FighterPrefab.h"
#include "match/controls/StickLayerPrefab.h"
#include "devscenes/TestStage.h"

namespace game {

namespace {

struct FighterSceneLayout {
  TestStageLayout stage{};
  float firstX = -3.f, secondX = 3.f;  // units
  Color colors[2] = {{0.1f, 0.35f, 0.9f, 1}, {0.85f, 0.15f, 0.1f, 1}};
};

void BuildFighterScene(Scene& s) {
  const FighterSceneLayout k;
  ApplyFighterLayerMatrix();
  GameObject* m = s.CreateGameObject(GameManager::kObjectName);
  m->AddComponent<GameManager>();
  BuildTestStage(s, k.stage);
  CallPrefabFactory(s, kStickLayerPrefab);
  for (int i = 0; i < 2; ++i)
    SpawnTestFighter(s, i == 0 ? k.firstX : k.secondX, k.colors[i], i == 0)->Type = i;
}

const bool kReg = (Engine::RegisterScene(910, "test-fighters", &BuildFighterScene), true);

}  // namespace

}  // namespace game
