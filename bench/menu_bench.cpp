// The menu scene side by side with the match: building a scene and its first frame, and an idle
// menu frame against one step of a two-sword match.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMatch.h"
#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"

using namespace game;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A fresh engine per build (outside the timing), the scene loaded and one frame run inside it.
void BuildScene(benchmark::State& state, int scene) {
  eng::DataFolder::SetMemoryOnly();
  RegisterMenuScene();
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<eng::Engine>();
    state.ResumeTiming();
    engine->LoadScene(scene);
    engine->ApplyPendingLoad();
    engine->Frame(kFrame);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}

void BM_MenuSceneBuildAndFirstFrame(benchmark::State& state) { BuildScene(state, kMenuSceneNumber); }
void BM_MatchSceneBuildAndFirstFrame(benchmark::State& state) { BuildScene(state, kMatchSceneIndex); }

void BM_MenuIdleFrame(benchmark::State& state) {
  eng::DataFolder::SetMemoryOnly();
  RegisterMenuScene();
  auto engine = std::make_unique<eng::Engine>();
  engine->LoadScene(kMenuSceneNumber);
  engine->ApplyPendingLoad();
  for (int i = 0; i < 120; ++i) engine->Frame(kFrame);  // past the opening fades
  for (auto _ : state) engine->Frame(kFrame);
}

void BM_TwoSwordMatchStep(benchmark::State& state) {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 2, -1, -1};
  o.teams = std::array<int, 4>{0, 1, 2, 3};
  o.weapons = std::array<int, 4>{1, 1, 0, 0};
  o.map = 0;
  o.mode = 1;
  o.seed = 5;
  o.maxSteps = 1 << 30;
  o.healthBars = false;  // the fight goes on for the whole measure
  benchsupport::StepHeadlessMatch(state, o);
}

}  // namespace

BENCHMARK(BM_MenuSceneBuildAndFirstFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchSceneBuildAndFirstFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoSwordMatchStep)->Unit(benchmark::kMicrosecond);
