// A four-fighter sword match headless: steps per second of the whole game, and a step against
// the ideal world of the same bodies.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <atomic>
#include <memory>

#include "BenchAlloc.h"
#include "BenchBox2D.h"
#include "IdealWorld.h"
#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/time/Time.h"

using namespace game;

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


using Clock = std::chrono::steady_clock;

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
// A fixed count of steps, for timing whole runs of two builds side by side.
BENCHMARK(BM_MatchStep)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// One match step against the ideal world, side by side on the same state: just before each
// live Box2D step the mirror takes the live bodies' poses, velocities, forces and joint motors
// and steps once. Box2D's live step is timed around b2World::Step (its contact filter and
// listener count as Box2D); the game layer is the rest of the match step. The mirror's own
// sync and step are taken out of the match step.
benchideal::IdealWorld* g_ideal = nullptr;
double g_idealUs = 0, g_syncUs = 0;
void IdealProbe(bool before) {
  if (!before) {
    benchbox2d::Probe(false);
    return;
  }
  eng::PhysicsWorld& w = eng::PhysicsWorld::Get();
  bool counting = benchalloc::g_counting.exchange(false);
  auto t0 = Clock::now();
  g_ideal->Sync(w.world());
  auto t1 = Clock::now();
  g_ideal->Step(eng::Time::fixedDeltaTime(), w.velocityIterations, w.positionIterations);
  auto t2 = Clock::now();
  benchalloc::g_counting = counting;
  g_syncUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
  g_idealUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
  benchbox2d::Probe(true);
}

void BM_MatchAgainstIdeal(benchmark::State& state) {
  const int kSteps = 2000;
  double matchUs = 0, box2dUs = 0, idealUs = 0, allocs = 0, lateAllocs = 0;
  int bodies = 0, joints = 0, fixtures = 0, proxies = 0, contacts = 0, touching = 0;
  for (auto _ : state) {
    auto m = WarmMatch(200);
    eng::PhysicsWorld& w = eng::PhysicsWorld::Get();
    benchideal::IdealWorld ideal;
    g_ideal = &ideal;
    benchbox2d::g_us = g_idealUs = g_syncUs = 0;
    w.box2dStepProbe = &IdealProbe;
    long allocs0 = benchalloc::g_mallocs.load();
    benchalloc::g_counting = true;
    auto t0 = Clock::now();
    int done = 0;
    long lateAllocs0 = 0;
    while (done < kSteps && m->Step()) {
      if (++done == kSteps / 2) lateAllocs0 = benchalloc::g_mallocs.load();
    }
    auto t1 = Clock::now();
    benchalloc::g_counting = false;
    // The second half alone: the set-ups a fighter does once (its first dash makes its trail)
    // are behind it, so this is what a match allocates as it goes on.
    if (done > kSteps / 2)
      lateAllocs = static_cast<double>(benchalloc::g_mallocs.load() - lateAllocs0) / (done - kSteps / 2);
    w.box2dStepProbe = nullptr;
    g_ideal = nullptr;
    int n = std::max(done, 1);
    allocs = static_cast<double>(benchalloc::g_mallocs.load() - allocs0) / n;
    matchUs = (std::chrono::duration<double, std::micro>(t1 - t0).count() - g_idealUs - g_syncUs) / n;
    box2dUs = benchbox2d::g_us / n;
    idealUs = g_idealUs / n;
    b2World& bw = w.world();
    bodies = bw.GetBodyCount();
    joints = bw.GetJointCount();
    contacts = bw.GetContactCount();
    fixtures = touching = 0;
    for (b2Body* b = bw.GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    for (b2Contact* c = bw.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    proxies = ideal.proxies();
  }
  double gameUs = matchUs - box2dUs;
  state.counters["match_us"] = matchUs;
  state.counters["box2d_us"] = box2dUs;
  state.counters["ideal_us"] = idealUs;
  state.counters["match_per_ideal"] = idealUs > 0 ? matchUs / idealUs : 0;
  state.counters["box2d_per_ideal"] = idealUs > 0 ? box2dUs / idealUs : 0;
  state.counters["game_us"] = gameUs;
  state.counters["game_per_box2d"] = box2dUs > 0 ? gameUs / box2dUs : 0;
  state.counters["match_steps_per_s"] = matchUs > 0 ? 1e6 / matchUs : 0;
  state.counters["allocs_per_step"] = allocs;
  state.counters["late_allocs_per_step"] = lateAllocs;
  state.counters["bodies"] = bodies;
  state.counters["joints"] = joints;
  state.counters["fixtures"] = fixtures;
  state.counters["ideal_proxies"] = proxies;
  state.counters["contacts"] = contacts;
  state.counters["touching"] = touching;
}
BENCHMARK(BM_MatchAgainstIdeal)->Iterations(3)->Unit(benchmark::kMillisecond);

// One drawn frame of the four-fighter match: its step and its drawing with the SDL renderer
// into an off-screen 1280 x 720 software surface (the window's fallback renderer).
void BM_MatchFrameSdlSoftware(benchmark::State& state) {
  auto m = WarmMatch(200);
  eng::Screen::SetSize(1280, 720);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::RenderSystem& rs = eng::RenderSystem::Get();
  rs.SetBackend(std::make_unique<eng::SdlRenderBackend>(r));
  m->Step();  // text textures made once, as in a running game
  for (auto _ : state) {
    if (!m->Step()) break;
  }
  state.counters["draw_calls"] = rs.backend().drawCalls();
  rs.SetBackend(nullptr);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_MatchFrameSdlSoftware)->Unit(benchmark::kMillisecond);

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

