// The arenas with the station, shrinking blocks, plates and the time bomb: heap allocations
// per step after the first second, of the arena alone (its movers running, every shrinking
// block touched) and of a four-bot match in it beside the same match in the plain arena 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "BenchAlloc.h"
#include "app/HeadlessMatch.h"
#include "arenas/movers/Traps.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/flow/ArenaTable.h"

using namespace game;

namespace {

constexpr int kWarm = 50;      // the first second
constexpr int kSteps = 1600;   // past both trains' first passes and the bomb

double CountedPerStep(int steps, const std::function<bool()>& step) {
  const long a0 = benchalloc::g_mallocs.load();
  benchalloc::g_counting = true;
  int done = 0;
  while (done < steps && step()) ++done;
  benchalloc::g_counting = false;
  return done > 0 ? static_cast<double>(benchalloc::g_mallocs.load() - a0) / done : 0;
}

void BM_ArenaMoversAlone(benchmark::State& state) {
  const int map = static_cast<int>(state.range(0));
  double allocs = 0, us = 0;
  for (auto _ : state) {
    eng::Engine engine;
    const ArenaRow* row = FindArenaRow(map);
    if (!row || !CallPrefabFactory(engine.scene(), row->templ)) {
      state.SkipWithError("no arena");
      return;
    }
    for (int i = 0; i < kWarm; ++i) engine.StepOnce();
    for (chutebloc* c : FindObjectsOfType<chutebloc>()) c->OnCollisionEnter2D(Collision2D{});
    auto t0 = std::chrono::steady_clock::now();
    allocs = CountedPerStep(kSteps, [&] {
      engine.StepOnce();
      return true;
    });
    us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / kSteps;
  }
  state.counters["allocs_per_step"] = allocs;
  state.counters["step_us"] = us;
}
BENCHMARK(BM_ArenaMoversAlone)->Arg(0)->Arg(3)->Arg(8)->Arg(14)->Arg(18)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ArenaMoversMatch(benchmark::State& state) {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 1, 1, 1};
  o.map = static_cast<int>(state.range(0));
  o.seed = 7;
  o.healthBars = false;  // the fight goes on until a hazard ends it
  o.maxSteps = 1 << 30;
  double allocs = 0, us = 0;
  int steps = 0;
  for (auto _ : state) {
    HeadlessMatch m(o);
    for (int i = 0; i < kWarm; ++i) m.Step();
    auto t0 = std::chrono::steady_clock::now();
    const int before = m.steps();
    allocs = CountedPerStep(kSteps, [&] { return m.Step(); });
    steps = m.steps() - before;
    us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / std::max(steps, 1);
  }
  state.counters["allocs_per_step"] = allocs;
  state.counters["step_us"] = us;
  state.counters["steps"] = steps;
}
BENCHMARK(BM_ArenaMoversMatch)->Arg(0)->Arg(3)->Arg(8)->Arg(14)->Arg(18)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
