// A four-fighter sword match headless: steps per second of the whole game, and the cost of a
// step against Box2D's own share of that same step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <atomic>
#include <memory>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

using namespace game;

// Heap allocation counters of physics_bench.cpp (every malloc, operator new included).
namespace benchalloc {
extern std::atomic<bool> g_counting;
extern std::atomic<long> g_mallocs;
}  // namespace benchalloc

namespace {

HeadlessOptions SwordMatch() {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 2, 3, 1};
  o.teams = std::array<int, 4>{0, 1, 2, 3};
  o.weapons = std::array<int, 4>{1, 1, 1, 1};  // the sword
  o.map = 0;
  o.mode = 4;
  o.seed = 11;
  o.maxSteps = 1 << 30;
  // Without health bars the blades strike and push but do not kill: the fight goes on, so
  // every measured step is a step of a four-fighter fight.
  o.healthBars = false;
  return o;
}


// Time spent inside Box2D's own step of the live match, through the world's probe.
using Clock = std::chrono::steady_clock;
Clock::time_point g_box2dStart;
double g_box2dUs = 0;
void Box2DProbe(bool before) {
  if (before) {
    g_box2dStart = Clock::now();
  } else {
    g_box2dUs += std::chrono::duration<double, std::micro>(Clock::now() - g_box2dStart).count();
  }
}

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Warms a match up into the fight, so both measures see a world in play.
std::unique_ptr<HeadlessMatch> WarmMatch(int warmSteps) {
  auto m = std::make_unique<HeadlessMatch>(SwordMatch());
  for (int i = 0; i < warmSteps; ++i) m->Step();
  return m;
}

void BM_MatchStep(benchmark::State& state) {
  auto m = WarmMatch(200);
  for (auto _ : state) {
    if (!m->Step()) {
      state.PauseTiming();
      m.reset();
      m = WarmMatch(200);
      state.ResumeTiming();
    }
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchStep)->Unit(benchmark::kMicrosecond);

// The bare cost is Box2D's own step of the very same live world, timed around b2World::Step:
// the same bodies in the same motion, the same awake and sleeping bodies, the same contacts,
// the forces and moves the game applied. (A copy left to itself falls still and costs less,
// which flattered nothing but the copy.) The contact filter and listener that Box2D calls back
// during its step count as Box2D here; everything else is our layer and the game.
void BM_MatchAgainstBare(benchmark::State& state) {
  const int kSteps = 2000;
  double gameUs = 0, bareUs = 0, allocs = 0;
  int bodies = 0, joints = 0;
  for (auto _ : state) {
    auto m = WarmMatch(200);
    eng::PhysicsWorld& w = eng::PhysicsWorld::Get();
    bodies = w.world().GetBodyCount();
    joints = w.world().GetJointCount();
    g_box2dUs = 0;
    w.box2dStepProbe = &Box2DProbe;
    long allocs0 = benchalloc::g_mallocs.load();
    benchalloc::g_counting = true;
    auto t0 = Clock::now();
    int done = 0;
    while (done < kSteps && m->Step()) ++done;
    auto t1 = Clock::now();
    benchalloc::g_counting = false;
    w.box2dStepProbe = nullptr;
    allocs = static_cast<double>(benchalloc::g_mallocs.load() - allocs0) / std::max(done, 1);
    gameUs = std::chrono::duration<double, std::micro>(t1 - t0).count() / std::max(done, 1);
    bareUs = g_box2dUs / std::max(done, 1);
  }
  state.counters["game_us_per_step"] = gameUs;
  state.counters["bare_us_per_step"] = bareUs;
  state.counters["ratio"] = bareUs > 0 ? gameUs / bareUs : 0;
  state.counters["game_steps_per_s"] = gameUs > 0 ? 1e6 / gameUs : 0;
  state.counters["allocs_per_step"] = allocs;
  state.counters["bodies"] = bodies;
  state.counters["joints"] = joints;
  state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
}
BENCHMARK(BM_MatchAgainstBare)->Iterations(3)->Unit(benchmark::kMillisecond);

// Peak memory of one whole headless match (resident set, kilobytes).
void BM_HeadlessMatchPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessOptions o = SwordMatch();
    o.healthBars = true;
    o.maxSteps = 15000;
    MatchResult r = RunHeadlessMatch(o);
    benchmark::DoNotOptimize(r.steps);
  }
  state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
}
BENCHMARK(BM_HeadlessMatchPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

