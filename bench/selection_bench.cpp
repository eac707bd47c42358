// The selection screen beside an idle menu frame: opening a weapon list with its overlays, and a
// purchase's rebuild of both open lists, each with the frame that shows it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "menus/MenuManager.h"
#include "menus/MenuSelect.h"
#include "menus/Unlockables.h"
#include "scenes/MenuScene.h"

using namespace game;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct OpenMenu {
  std::unique_ptr<eng::Engine> engine;
  MenuManager* m = nullptr;
  OpenMenu() {
    eng::DataFolder::SetMemoryOnly();
    RegisterMenuScene();
    engine = std::make_unique<eng::Engine>();
    engine->LoadScene(kMenuSceneNumber);
    engine->ApplyPendingLoad();
    for (int i = 0; i < 60; ++i) engine->Frame(kFrame);
    m = eng::FindObjectOfType<MenuManager>(true);
    m->Player1Button(0);
    for (int i = 0; i < 60; ++i) engine->Frame(kFrame);
  }
};

void BM_SelectionOpenWeaponList(benchmark::State& state) {
  OpenMenu o;
  for (auto _ : state) {
    o.m->act = true;
    o.m->WeaponButton(true);
    o.engine->Frame(kFrame);
    state.PauseTiming();
    o.m->selectObject->annulerDroite();
    o.engine->Frame(kFrame);
    state.ResumeTiming();
  }
}

void BM_SelectionPurchaseRebuild(benchmark::State& state) {
  OpenMenu o;
  o.m->act = true;
  o.m->WeaponButton(true);
  o.m->act = true;
  o.m->WeaponButton(false);
  o.engine->Frame(kFrame);
  for (auto _ : state) {
    o.m->unlocks->AchatWeapon(1, true);
    o.engine->Frame(kFrame);
  }
}

}  // namespace

BENCHMARK(BM_SelectionOpenWeaponList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionPurchaseRebuild)->Unit(benchmark::kMicrosecond);
