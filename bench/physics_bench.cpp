// One physics step of the demo scene through the engine, against the same bodies and joints
// stepped on a bare b2World, in the same run; heap allocations per step counted.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchAlloc.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "devscenes/PhysicsDemo.h"

// GCC sees malloc/free under our operator new/delete and warns of a mismatch that is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// ---- allocation counting: every operator new, and every malloc (Box2D allocates with it) ----
// Shared with the other benchmarks of this binary.
namespace benchalloc {
std::atomic<bool> g_counting{false};
std::atomic<long> g_news{0};
std::atomic<long> g_mallocs{0};
}  // namespace benchalloc
using namespace benchalloc;

extern "C" void* __libc_malloc(size_t);
extern "C" void* malloc(size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(n);
}

void* operator new(size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr int kWarmup = 300;      // steps before measuring: contacts and islands formed
constexpr int kMeasured = 1500;   // steps measured, the same for both worlds
constexpr uint64_t kSeed = 1;

double g_engineNs = 0, g_bareNs = 0;

// The demo scene rebuilt on a bare world with the engine's defaults (friction 0.4, angular
// damping 0.05, explicit masses, hinge bodyA = own link, the world's fixed end on a
// fixture-less static body).
struct BareDemo {
  b2World world{b2Vec2(0, -9.81f)};
  BareDemo() {
    eng::Random rng(kSeed);
    b2BodyDef sd;
    b2Body* ground = world.CreateBody(&sd);
    b2Body* anchor = world.CreateBody(&sd);
    b2PolygonShape floor;
    floor.SetAsBox(40, 0.5f, b2Vec2(0, -0.5f), 0);
    b2FixtureDef ffd;
    ffd.shape = &floor;
    ffd.friction = 0.4f;
    ffd.density = 1;
    ground->CreateFixture(&ffd);

    const float box = 0.5f, pitch = 0.52f;
    float x0 = -0.5f * pitch * 9;
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 10; ++col)
        DynamicBox(b2Vec2(x0 + col * pitch + rng.Range(-0.02f, 0.02f), 0.5f * box + row * box), box, box, 1);

    const float len = 0.4f, thick = 0.12f, x = -22, y = 14;
    b2Body* prev = nullptr;
    for (int i = 0; i < 50; ++i) {
      b2Body* b = DynamicBox(b2Vec2(x + (i + 0.5f) * len, y), len, thick, 0.2f);
      b2RevoluteJointDef jd;
      b2Body* other = prev ? prev : anchor;
      b2Vec2 p(x + i * len, y);
      jd.bodyA = b;
      jd.bodyB = other;
      jd.localAnchorA = b->GetLocalPoint(p);
      jd.localAnchorB = other->GetLocalPoint(p);
      jd.referenceAngle = other->GetAngle() - b->GetAngle();
      world.CreateJoint(&jd);
      prev = b;
    }
  }
  void Step() { world.Step(0.02f, 8, 3); }

  // A w x h box of `mass` kg centred at `pos`, with the engine's friction and angular damping.
  b2Body* DynamicBox(b2Vec2 pos, float w, float h, float mass) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = pos;
    bd.angularDamping = 0.05f;
    b2Body* b = world.CreateBody(&bd);
    b2PolygonShape s;
    s.SetAsBox(0.5f * w, 0.5f * h);
    b2FixtureDef fd;
    fd.shape = &s;
    fd.friction = 0.4f;
    fd.density = mass / (w * h);
    b->CreateFixture(&fd);
    return b;
  }
};

void Report(benchmark::State& state, long news, long mallocs, double ns) {
  state.counters["new_per_step"] = static_cast<double>(news) / kMeasured;
  state.counters["malloc_per_step"] = static_cast<double>(mallocs) / kMeasured;
  state.counters["us_per_step"] = ns / kMeasured / 1000.0;
}

// Warms up, then times and counts the allocations of each measured step; returns the total ns.
template <class StepFn>
double MeasureSteps(benchmark::State& state, StepFn step) {
  for (int i = 0; i < kWarmup; ++i) step();
  g_news = 0;
  g_mallocs = 0;
  double ns = 0;
  for (auto _ : state) {
    g_counting = true;
    auto t0 = std::chrono::steady_clock::now();
    step();
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    g_counting = false;
  }
  Report(state, g_news, g_mallocs, ns);
  return ns;
}

void BM_EngineDemoStep(benchmark::State& state) {
  eng::Engine engine;
  game::BuildPhysicsDemo(engine.scene(), kSeed);
  g_engineNs = MeasureSteps(state, [&] { engine.StepOnce(); });
  state.counters["bodies"] = eng::PhysicsWorld::Get().bodyCount();
  state.counters["joints"] = eng::PhysicsWorld::Get().jointCount();
}

void BM_BareBox2DDemoStep(benchmark::State& state) {
  BareDemo demo;
  g_bareNs = MeasureSteps(state, [&] { demo.Step(); });
  state.counters["bodies"] = demo.world.GetBodyCount() - 2;
  state.counters["joints"] = demo.world.GetJointCount();
}

// Both run the same number of steps from the same start, so they simulate the same stretch.
BENCHMARK(BM_EngineDemoStep)->Iterations(kMeasured)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DDemoStep)->Iterations(kMeasured)->Unit(benchmark::kMicrosecond);

}  // namespace

// The counters must see both C++ and Box2D allocations, or a zero would mean nothing.
bool CountersWork() {
  g_news = 0;
  g_mallocs = 0;
  g_counting = true;
  auto* v = new std::vector<int>(8);
  void* b = b2Alloc(64);
  g_counting = false;
  b2Free(b);
  delete v;
  return g_news >= 2 && g_mallocs >= 3;
}

int main(int argc, char** argv) {
  if (!CountersWork()) {
    std::fprintf(stderr, "allocation counters do not see allocations\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_engineNs > 0 && g_bareNs > 0)
    std::printf("engine step %.1f us, bare Box2D step %.1f us, ratio %.3f\n", g_engineNs / kMeasured / 1000.0,
                g_bareNs / kMeasured / 1000.0, g_engineNs / g_bareNs);
  return 0;
}
