// Level files: decoding and encoding 10,000 rows, and building a level of 1,000 and of 10,000
// plain static elements up to the end of the first physics step (the two side by side), and the
// function-block layout against the same rows of kind 0, stepped alone and played in a match.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchAlloc.h"
#include "BenchBox2D.h"
#include "app/HeadlessMatch.h"
#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/LevelFileNames.h"
#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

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

namespace {
// 300 move, rotate and stop blocks on loose blocks, 50 switches and 200 blocks they drive, 200
// connected blocks in touching pairs, on a floor; or the same rows all of kind 0; or the level
// without its move, rotate and stop blocks (what the bodies cost when nothing drives them).
enum class Layout { kBlocks, kPlain, kUndriven };
std::vector<game::TileData> FunctionLayout(Layout layout) {
  const bool plain = layout == Layout::kPlain;
  namespace K = game::TileKind;
  std::vector<game::TileData> rows;
  auto add = [&](int kind, float x, float y, float sx = 1, float sy = 1, float angle = 0) {
    rows.push_back({plain ? K::kPlain : kind, {sx, sy}, {x, y}, angle});
  };
  // Two floors: the driven blocks on the upper one (moves press them down onto it, so nothing
  // flies into the switches), the connected pairs on the lower one.
  add(K::kPlain, 0, -2, 1000, 1);
  add(K::kPlain, 0, -10, 1000, 1);
  const int drivers[] = {K::kMove, K::kRotateA, K::kStop};
  for (int i = 0; i < 300; ++i) {
    float x = -450 + 3.f * static_cast<float>(i);
    add(K::kLooseBlock, x, 0);
    if (layout != Layout::kUndriven) add(drivers[i % 3], x, 0, 1, 1, drivers[i % 3] == K::kMove ? 180.f : 0.f);
  }
  for (int i = 0; i < 50; ++i) add(K::kCommand, -450 + 18.f * static_cast<float>(i), 6);
  for (int i = 0; i < 200; ++i) add(i % 2 ? K::kCommandDrivenA : K::kCommandDrivenB, -450 + 4.5f * static_cast<float>(i), 10);
  for (int i = 0; i < 100; ++i) {
    float x = -450 + 9.f * static_cast<float>(i);
    add(K::kConnected, x, -9);
    add(K::kConnected, x + 1, -9);
  }
  return rows;
}

struct StepCost {
  double us = 0;
  double box2dUs = 0;  // of which Box2D's own step
  double allocs = 0;
};

StepCost MeasureLayout(Layout layout) {
  eng::Engine engine;
  for (const game::TileData& r : FunctionLayout(layout)) {
    eng::GameObject* g = eng::Instantiate(game::TileTemplateName(r.id), eng::Vec3{r.position[0], r.position[1], 0},
                                          r.rotation, eng::Vec3{r.scale[0], r.scale[1], 0});
    auto* t = g->GetComponent<game::Tile>();
    t->tileData = std::make_shared<game::TileData>(r);
    t->Test();
  }
  for (int i = 0; i < 50; ++i) engine.StepOnce();  // the first second: links made, lists filled
  const int kSteps = 200;
  long a0 = benchalloc::g_mallocs.load();
  benchalloc::g_counting = true;
  benchbox2d::g_us = 0;
  eng::PhysicsWorld::Get().box2dStepProbe = &benchbox2d::Probe;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) engine.StepOnce();
  auto t1 = std::chrono::steady_clock::now();
  eng::PhysicsWorld::Get().box2dStepProbe = nullptr;
  benchalloc::g_counting = false;
  return {std::chrono::duration<double, std::micro>(t1 - t0).count() / kSteps, benchbox2d::g_us / kSteps,
          static_cast<double>(benchalloc::g_mallocs.load() - a0) / kSteps};
}

// The two layouts side by side, each the fastest of its iterations.
struct SideBySide {
  StepCost blocks{1e9, 0, 0}, plain{1e9, 0, 0};
  void Add(benchmark::State& state, const StepCost& b, const StepCost& p) {
    if (b.us < blocks.us) blocks = b;
    if (p.us < plain.us) plain = p;
    state.SetIterationTime((b.us + p.us) * 1e-6);
  }
  void Report(benchmark::State& state) const {
    state.counters["blocks_step_us"] = blocks.us;
    state.counters["plain_step_us"] = plain.us;
    state.counters["ratio"] = blocks.us / plain.us;
    // Box2D's own step of the function-block layout against the whole plain step: the part of
    // the ratio no game code can take away.
    state.counters["blocks_box2d_us"] = blocks.box2dUs;
    state.counters["plain_box2d_us"] = plain.box2dUs;
    state.counters["box2d_alone_ratio"] = (plain.us - plain.box2dUs + blocks.box2dUs) / plain.us;
    state.counters["allocs_per_step"] = blocks.allocs;
  }
};

void BM_FunctionBlockLevelStep(benchmark::State& state) {
  SideBySide best;
  double undriven = 1e9;
  for (auto _ : state) {
    best.Add(state, MeasureLayout(Layout::kBlocks), MeasureLayout(Layout::kPlain));
    undriven = std::min(undriven, MeasureLayout(Layout::kUndriven).us);
  }
  best.Report(state);
  state.counters["undriven_step_us"] = undriven;
}
BENCHMARK(BM_FunctionBlockLevelStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// The same layouts played as an edited arena in a two-bot match (health bars off, so only a fall
// ends it): the match step the player meets, fighters, camera and interface included.
StepCost MeasureMatch(Layout layout, const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / game::LevelFileNames::kFolder);
  {
    std::ofstream(dir / game::LevelFileNames::kFolder / "bench.lvl", std::ios::binary)
        << game::EncodeLevel(FunctionLayout(layout));
  }
  game::HeadlessOptions o;
  o.types = std::array<int, 4>{1, 1, -1, -1};
  o.weapons = std::array<int, 4>{1, 1, 0, 0};  // swords: the level is what differs
  o.map = 42;
  o.seed = 3;
  o.maxSteps = 1 << 30;
  o.healthBars = false;
  o.dataDir = dir.string();
  StepCost best{1e9, 0, 0};
  for (int tries = 0; tries < 5; ++tries) {
    game::HeadlessMatch m(o);
    int i = 0;
    while (i < 50 && m.Step()) ++i;  // the first second: links made, lists filled
    if (i < 50) continue;            // decided at once: a fresh one
    const int kSteps = 200;
    long a0 = benchalloc::g_mallocs.load();
    benchalloc::g_counting = true;
    benchbox2d::g_us = 0;
    eng::PhysicsWorld::Get().box2dStepProbe = &benchbox2d::Probe;
    int n = 0;
    auto t0 = std::chrono::steady_clock::now();
    while (n < kSteps && m.Step()) ++n;
    auto t1 = std::chrono::steady_clock::now();
    eng::PhysicsWorld::Get().box2dStepProbe = nullptr;
    benchalloc::g_counting = false;
    if (n < kSteps) continue;
    best = {std::chrono::duration<double, std::micro>(t1 - t0).count() / n, benchbox2d::g_us / n,
            static_cast<double>(benchalloc::g_mallocs.load() - a0) / n};
    break;
  }
  std::filesystem::remove_all(dir);
  return best;
}

void BM_FunctionBlockMatchStep(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stickduel-block-bench";
  // The plain arena's way in logs its set-up lines: expected here.
  eng::Log::Sink old = eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
  SideBySide best;
  for (auto _ : state) best.Add(state, MeasureMatch(Layout::kBlocks, dir), MeasureMatch(Layout::kPlain, dir));
  eng::Log::SetSink(old);
  best.Report(state);
}
BENCHMARK(BM_FunctionBlockMatchStep)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace
