// Level files: decoding and encoding 10,000 rows, and building a level of 1,000 and of 10,000
// plain static elements up to the end of the first physics step (the two side by side).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "editor/levelfile/LevelCodec.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/core/Engine.h"

namespace {

std::vector<game::TileData> Grid(int n) {
  std::vector<game::TileData> rows;
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    rows.push_back({game::TileKind::kPlain, {1.5f, 0.5f}, {2.f * static_cast<float>(i % 100), 2.f * static_cast<float>(i / 100)},
                    static_cast<float>(i % 90)});
  return rows;
}

void BM_LevelDecode10k(benchmark::State& state) {
  const std::string bytes = game::EncodeLevel(Grid(10000));
  std::vector<game::TileData> rows;
  game::LevelReadError err;
  for (auto _ : state) {
    bool ok = game::DecodeLevel(bytes, rows, err);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LevelDecode10k)->Unit(benchmark::kMillisecond);

void BM_LevelEncode10k(benchmark::State& state) {
  const std::vector<game::TileData> rows = Grid(10000);
  for (auto _ : state) {
    std::string bytes = game::EncodeLevel(rows);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_LevelEncode10k)->Unit(benchmark::kMillisecond);

// As the match set-up builds a level: each row's template at its pose, scaled, then Test.
double g_stepSeconds = 0;  // of the last build: its first step alone

double BuildSeconds(int n) {
  const std::vector<game::TileData> rows = Grid(n);
  eng::Engine engine;
  auto t0 = std::chrono::steady_clock::now();
  for (const game::TileData& r : rows) {
    eng::GameObject* g = eng::Instantiate(game::TileTemplateName(r.id), eng::Vec3{r.position[0], r.position[1], 0},
                                          r.rotation, eng::Vec3{r.scale[0], r.scale[1], 0});
    g->GetComponent<game::Tile>()->tileData = std::make_shared<game::TileData>(r);
    g->GetComponent<game::Tile>()->Test();
  }
  auto t1 = std::chrono::steady_clock::now();
  engine.StepOnce();
  auto t2 = std::chrono::steady_clock::now();
  g_stepSeconds = std::chrono::duration<double>(t2 - t1).count();
  return std::chrono::duration<double>(t2 - t0).count();
}

// The two sizes side by side, each the fastest of its iterations (the machine may be busy).
void BM_LevelBuildAndFirstStep(benchmark::State& state) {
  double small = 1e9, large = 1e9, smallStep = 1e9, largeStep = 1e9;
  for (auto _ : state) {
    double s = BuildSeconds(1000);
    smallStep = std::min(smallStep, g_stepSeconds);
    double l = BuildSeconds(10000);
    largeStep = std::min(largeStep, g_stepSeconds);
    small = std::min(small, s);
    large = std::min(large, l);
    state.SetIterationTime(s + l);
  }
  state.counters["build_1000_ms"] = small * 1e3;
  state.counters["build_10000_ms"] = large * 1e3;
  state.counters["ratio"] = large / small;
  state.counters["step_1000_ms"] = smallStep * 1e3;
  state.counters["step_10000_ms"] = largeStep * 1e3;
}
BENCHMARK(BM_LevelBuildAndFirstStep)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// One build of N elements, for the curve of the cost against N.
void BM_LevelBuild(benchmark::State& state) {
  double step = 0;
  for (auto _ : state) {
    state.SetIterationTime(BuildSeconds(static_cast<int>(state.range(0))));
    step = g_stepSeconds;
  }
  state.counters["first_step_ms"] = step * 1e3;
}
BENCHMARK(BM_LevelBuild)->UseManualTime()->Arg(1000)->Arg(2000)->Arg(4000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace
