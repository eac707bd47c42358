// "stickduel --test-scene swords": two sword fighters on a floor, the first driven by a person
// on the right stick, the second swinging by script. For looking at the sword and its dash.
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/FighterPrefab.h"
#include "match/controls/StickLayerPrefab.h"
#include "devscenes/TestStage.h"
#include "weapons/sword/SwordCont.h"

namespace game {

namespace {

struct SwordSceneLayout {
  TestStageLayout stage{};
  float firstX = -2.5f, secondX = 2.5f;  // units
  int swingPeriod = 50;  // steps of the scripted fighter's sweep
  Color colors[2] = {{0.1f, 0.35f, 0.9f, 1}, {0.85f, 0.15f, 0.1f, 1}};
};
constexpr SwordSceneLayout kLayout{};

// Hands each fighter its sword once the scene is up, and swings the second one.
class SwordSceneDriver : public Component {
 public:
  PlayerDirection* fighters[2] = {};
  SwordCont* swords[2] = {};
  int step = 0;

  void Start() override {
    for (int i = 0; i < 2; ++i) {
      PlayerDirection* pd = fighters[i];
      if (auto* hp = pd->GetComponent<CharHP>()) hp->InitPlayer(i, i);
      GameObject* w = Instantiate("Sword", {}, 0, pd->gameObject()->transform());
      swords[i] = w ? w->GetComponent<SwordCont>() : nullptr;
      if (swords[i]) swords[i]->InitWeapon(pd->mainsR[0], 0, pd, i, 0);
    }
  }
  void FixedUpdate() override {
    PlayerDirection* b = fighters[1];
    float phase = static_cast<float>(step++ % kLayout.swingPeriod) / kLayout.swingPeriod;
    Vec2 aim{-1, phase < 0.5f ? 1 - 4 * phase : 4 * phase - 3};
    bool release = swords[1] && swords[1]->AbilityEnabled && phase == 0;
    b->directionJoy = release ? Vec2{} : aim.normalized();
    b->JoystickTouch = !release;
    b->direction = b->directionJoy;
    if (!release) b->dirPower = b->direction;
  }
};

void BuildSwordScene(Scene& s) {
  const auto& k = kLayout;
  ApplyFighterLayerMatrix();
  GameObject* m = s.CreateGameObject(GameManager::kObjectName);
  m->AddComponent<GameManager>()->HealthBar = true;

  BuildTestStage(s, k.stage);
  CallPrefabFactory(s, kStickLayerPrefab);
  auto* driver = s.CreateGameObject("SwordDriver")->AddComponent<SwordSceneDriver>();
  for (int i = 0; i < 2; ++i)
    driver->fighters[i] = SpawnTestFighter(s, i == 0 ? k.firstX : k.secondX, k.colors[i], i == 0);
}

const bool kReg = (Engine::RegisterScene(911, "test-swords", &BuildSwordScene), true);

}  // namespace

}  // namespace game
