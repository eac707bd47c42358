// "stickduel --test-scene weapon --test-weapon Axe": two fighters holding the named weapon on a
// floor, the first driven by a person on the right stick, the second swinging by script and
// firing whenever its ability is armed. "--test-scene swords" is the same with the sword.
#include "devscenes/WeaponTestScene.h"

#include "devscenes/TestStage.h"
#include "match/combat/StandardWeaponCont.h"
#include "match/combat/WeaponKit.h"
#include "match/combat/WeaponList.h"
#include "match/controls/StickLayerPrefab.h"
#include "match/fighter/FighterPrefab.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace game {

namespace {

struct WeaponSceneLayout {
  TestStageLayout stage{};
  float firstX = -2.5f, secondX = 2.5f;  // units
  int swingPeriod = 50;                  // steps of the scripted fighter's sweep
  Color colors[2] = {{0.1f, 0.35f, 0.9f, 1}, {0.85f, 0.15f, 0.1f, 1}};
};
constexpr WeaponSceneLayout kLayout{};

std::string& ChosenPrefab() {
  static std::string prefab = "Sword";
  return prefab;
}

// Hands each fighter the weapon once the scene is up, and swings the second one.
class WeaponSceneDriver : public Component {
 public:
  std::string prefab;
  PlayerDirection* fighters[2] = {};
  WEAPON_CLASS* weapons[2] = {};
  int step = 0;

  void Start() override {
    for (int i = 0; i < 2; ++i) {
      PlayerDirection* pd = fighters[i];
      if (auto* hp = pd->GetComponent<CharHP>()) hp->InitPlayer(i, i);
      weapons[i] = WeaponKit::Give(prefab, pd, i);
    }
  }
  void FixedUpdate() override {
    PlayerDirection* b = fighters[1];
    float phase = static_cast<float>(step++ % kLayout.swingPeriod) / kLayout.swingPeriod;
    Vec2 aim{-1, phase < 0.5f ? 1 - 4 * phase : 4 * phase - 3};
    auto* cont = dynamic_cast<StandardWeaponCont*>(weapons[1]);
    bool release = cont && cont->AbilityEnabled && phase == 0;
    b->directionJoy = release ? Vec2{} : aim.normalized();
    b->JoystickTouch = !release;
    b->direction = b->directionJoy;
    if (!release) b->dirPower = b->direction;
  }
};

void BuildWeaponScene(Scene& s, const std::string& prefab) {
  const auto& k = kLayout;
  ApplyFighterLayerMatrix();
  GameObject* m = s.CreateGameObject(GameManager::kObjectName);
  m->AddComponent<GameManager>()->HealthBar = true;

  BuildTestStage(s, k.stage);
  CallPrefabFactory(s, kStickLayerPrefab);
  auto* driver = s.CreateGameObject("WeaponDriver")->AddComponent<WeaponSceneDriver>();
  driver->prefab = prefab;
  for (int i = 0; i < 2; ++i)
    driver->fighters[i] = SpawnTestFighter(s, i == 0 ? k.firstX : k.secondX, k.colors[i], i == 0);
}

const bool kReg = (Engine::RegisterScene(911, "test-weapon", [](Scene& s) { BuildWeaponScene(s, ChosenPrefab()); }),
                   Engine::RegisterScene(912, "test-swords", [](Scene& s) { BuildWeaponScene(s, "Sword"); }), true);

}  // namespace

bool SetWeaponTestPrefab(const std::string& prefab) {
  for (const WeaponInfo& row : WeaponList::All())
    if (prefab == row.prefab && PrefabExists(prefab)) {
      ChosenPrefab() = prefab;
      return true;
    }
  return false;
}

}  // namespace game
