// One physics step of four sword fighters close together: bodies, blades, hinges and the
// hit detectors' contacts, with the sticks sweeping so the blades meet bodies and blades.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchFighters.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/FighterPrefab.h"
#include "match/combat/WeaponKit.h"

namespace {

void BM_FourSwordFightersStep(benchmark::State& state) {
  eng::DataFolder::SetMemoryOnly();
  eng::Engine engine;
  eng::Scene& s = engine.scene();
  game::ApplyFighterLayerMatrix();
  s.BeginBuild();
  s.CreateGameObject(game::GameManager::kObjectName)->AddComponent<game::GameManager>();
  benchsupport::MakeBenchFloor(s);
  s.EndBuild();
  std::vector<game::PlayerDirection*> fighters;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* f = eng::Instantiate(game::kFighterPrefab, eng::Vec3{2.5f * static_cast<float>(i), 0, 0});
    auto* pd = f->GetComponent<game::PlayerDirection>();
    if (auto* hp = f->GetComponent<game::CharHP>()) hp->InitPlayer(i, 1);
    game::WeaponKit::Give("Sword", pd, i);
    fighters.push_back(pd);
  }
  benchsupport::TimeSweptSteps(state, engine, fighters);
  state.SetLabel("4 sword fighters, one step and frame");
}
BENCHMARK(BM_FourSwordFightersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
