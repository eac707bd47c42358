// A four-bot match on every numbered arena beside the same match on the plain arena, in one run:
// the step time of each as a ratio to the plain one, and the heap allocations per step once the
// match has played its first seconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include "BenchAlloc.h"
#include "app/HeadlessMatch.h"
#include "engine/core/Log.h"

using namespace game;

namespace {

constexpr int kPlain = 42;     // an edited arena with no level stored: the plain floor and walls
constexpr int kWarm = 200;     // steps before measuring: past the first second of set-up
constexpr int kMeasured = 1500;
constexpr int kRounds = 3;

HeadlessOptions FourBots(int map) {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 2, 3, 1};
  o.teams = std::array<int, 4>{0, 1, 2, 3};
  o.weapons = std::array<int, 4>{1, 1, 1, 1};  // the sword: the arena is what differs
  o.map = map;
  o.mode = 4;
  o.seed = 11;
  o.maxSteps = 1 << 30;
  o.healthBars = false;  // only the arena's hazards end the fight
  return o;
}

std::unique_ptr<HeadlessMatch> WarmMatch(int map) {
  // The plain arena's way in logs at set-up that no edited level is stored: expected here.
  eng::Log::Sink old = eng::Log::SetSink([](eng::LogLevel l, const std::string& msg) {
    if (l >= eng::LogLevel::Warning && msg.rfind("GameBegin: ", 0) != 0) std::fprintf(stderr, "%s\n", msg.c_str());
  });
  std::unique_ptr<HeadlessMatch> m;
  for (int tries = 0; tries < 10; ++tries) {
    m.reset();  // one engine at a time
    m = std::make_unique<HeadlessMatch>(FourBots(map));
    int i = 0;
    while (i < kWarm && m->Step()) ++i;
    if (i == kWarm) break;  // decided while warming (rare): a fresh one
  }
  eng::Log::SetSink(old);
  return m;
}

struct Measure {
  double usPerStep = 0;
  double lateAllocsPerStep = 0;
  int restarts = 0;
};

// kMeasured timed steps; a match decided on the way is replaced, untimed and uncounted, by a
// fresh one warmed past its set-up.
Measure Once(int map) {
  using Clock = std::chrono::steady_clock;
  Measure out;
  auto m = WarmMatch(map);
  double us = 0;
  long allocs = 0;
  int done = 0;
  while (done < kMeasured) {
    const long a0 = benchalloc::g_mallocs.load();
    benchalloc::g_counting = true;
    const auto t0 = Clock::now();
    bool more = true;
    int n = 0;
    for (; n < kMeasured - done && more; ++n) more = m->Step();
    const auto t1 = Clock::now();
    benchalloc::g_counting = false;
    us += std::chrono::duration<double, std::micro>(t1 - t0).count();
    allocs += benchalloc::g_mallocs.load() - a0;
    done += n;
    if (!more) {
      ++out.restarts;
      m.reset();  // one engine at a time
      m = WarmMatch(map);
    }
  }
  out.usPerStep = us / kMeasured;
  out.lateAllocsPerStep = static_cast<double>(allocs) / kMeasured;
  return out;
}

// The fastest of a few rounds (the machine is shared), keeping that round's allocations.
void KeepFastest(Measure& best, const Measure& m) {
  const int restarts = best.restarts + m.restarts;
  if (best.usPerStep == 0 || m.usPerStep < best.usPerStep) best = m;
  best.restarts = restarts;
}

void BM_ArenaStep(benchmark::State& state) {
  const int map = static_cast<int>(state.range(0));
  Measure arena, plain;
  for (auto _ : state) {
    // The plain arena in turn with this one, so that both see the same load.
    for (int round = 0; round < kRounds; ++round) {
      KeepFastest(plain, Once(kPlain));
      KeepFastest(arena, Once(map));
    }
  }
  state.counters["us_per_step"] = arena.usPerStep;
  state.counters["plain_us_per_step"] = plain.usPerStep;
  state.counters["ratio_to_plain"] = plain.usPerStep > 0 ? arena.usPerStep / plain.usPerStep : 0;
  state.counters["late_allocs_per_step"] = arena.lateAllocsPerStep;
  state.counters["plain_late_allocs_per_step"] = plain.lateAllocsPerStep;
  state.counters["restarts"] = arena.restarts;
  state.SetLabel(map == kPlain ? "plain" : "");
}

// The arena's objects alone: two fighters standing still (persons with no input), so neither
// fights nor deaths allocate; heap allocations per step after the first second. A tween pool or a
// Box2D pool that grows once to its most shows as a few allocations in the whole run.
void BM_ArenaObjectsIdle(benchmark::State& state) {
  HeadlessOptions o;
  o.map = static_cast<int>(state.range(0));
  o.types = std::array<int, 4>{0, 0, -1, -1};
  o.seed = 3;
  o.maxSteps = 1 << 30;
  o.healthBars = false;
  constexpr int kFirstSecond = 50;
  auto fresh = [&] {
    auto m = std::make_unique<HeadlessMatch>(o);
    for (int i = 0; i < kFirstSecond; ++i) m->Step();
    return m;
  };
  auto m = fresh();
  long steps = 0, allocs = 0;
  for (auto _ : state) {
    const long a0 = benchalloc::g_mallocs.load();
    benchalloc::g_counting = true;
    const bool more = m->Step();
    benchalloc::g_counting = false;
    allocs += benchalloc::g_mallocs.load() - a0;
    ++steps;
    if (!more) {  // a hazard took a fighter: a new match, untimed and uncounted
      state.PauseTiming();
      m.reset();
      m = fresh();
      state.ResumeTiming();
    }
  }
  state.counters["allocs"] = static_cast<double>(allocs);
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(std::max(steps, 1L));
}

void ArenaNumbers(benchmark::internal::Benchmark* b) {
  b->Arg(kPlain);
  for (int k = 0; k <= 41; ++k)
    if (k != 21) b->Arg(k);
}
BENCHMARK(BM_ArenaStep)->Apply(ArenaNumbers)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaObjectsIdle)->Apply(ArenaNumbers)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
