// One physics step of a match's worth of bodies: four fighters on a floor, their sticks
// sweeping round so they walk, swing and jump.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchFighters.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "match/fighter/PlayerDirection.h"
#include "match/fighter/FighterPrefab.h"

namespace {

void BM_FourFightersStep(benchmark::State& state) {
  eng::DataFolder::SetMemoryOnly();
  eng::Engine engine;
  eng::Scene& s = engine.scene();
  s.BeginBuild();
  benchsupport::MakeBenchFloor(s);
  s.EndBuild();
  std::vector<game::PlayerDirection*> fighters;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* f = eng::Instantiate(game::kFighterPrefab, eng::Vec3{6.f * static_cast<float>(i), 0, 0});
    fighters.push_back(f->GetComponent<game::PlayerDirection>());
  }
  benchsupport::TimeSweptSteps(state, engine, fighters);
  state.SetLabel("4 fighters, one step and frame");
}
BENCHMARK(BM_FourFightersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
