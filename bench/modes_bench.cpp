// The game modes: a survival step beside a four-fighter match step (BM_MatchStep), and the
// survival map's generation with its pieces built.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/HeadlessMatch.h"
#include "arenas/survival/SurvivalLayout.h"
#include "arenas/survival/SurvivalPrefabs.h"
#include "engine/core/Engine.h"

using namespace game;

namespace {

HeadlessOptions SurvivalRun() {
  HeadlessOptions o;
  o.types = std::array<int, 4>{2, -1, -1, -1};
  o.mode = 5;
  o.survivalMap = -1;
  o.seed = 5;
  o.maxSteps = 1 << 30;
  return o;
}

std::unique_ptr<HeadlessMatch> WarmRun(int warmSteps) {
  auto m = std::make_unique<HeadlessMatch>(SurvivalRun());
  for (int i = 0; i < warmSteps; ++i) m->Step();
  return m;
}

// Past the first spawns (2 s and 6 s), so the opponents are in the arena.
void BM_SurvivalStep(benchmark::State& state) {
  auto m = WarmRun(400);
  for (auto _ : state) {
    if (!m->Step()) {
      state.PauseTiming();
      m = WarmRun(400);
      state.ResumeTiming();
    }
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SurvivalStep)->Unit(benchmark::kMicrosecond);

// The placements and every stair piece, platform and pad built in a scene.
void BM_SurvivalMapGeneration(benchmark::State& state) {
  Random rng;
  rng.InitState(7);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    state.ResumeTiming();
    SurvivalGenerator gen;
    for (const SurvivalPlacement& p : gen.Generate(rng)) {
      const char* prefab = p.kind == SurvivalPiece::Ascending    ? kStairUpPrefab
                           : p.kind == SurvivalPiece::Flat       ? kStairFlatPrefab
                           : p.kind == SurvivalPiece::Descending ? kStairDownPrefab
                           : p.kind == SurvivalPiece::Pad        ? kJumpPadPrefab
                                                                 : kPlatformPrefab;
      benchmark::DoNotOptimize(Instantiate(prefab, p.at, p.quarterTurn ? 90.f : 0.f));
    }
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SurvivalMapGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace
