// The fighters' dressing side by side with what it is added to: the match scene's build with
// and without accessories worn, and a four-fighter step bare and dressed.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMatch.h"
#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "match/state/GameManager.h"
#include "menus/Accessories.h"
#include "menus/SetColour.h"
#include "scenes/MatchScene.h"

using namespace game;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr std::array<int, 4> kBare{1, 1, 1, 1};
constexpr std::array<int, 4> kDressed{2, 3, 4, 5};  // cap, helmet, tail, crown

void BuildMatch(benchmark::State& state, const std::array<int, 4>& accessories) {
  eng::DataFolder::SetMemoryOnly();
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<eng::Engine>();
    GameManager* g = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
    g->Mode = 4;
    g->TypePl = {1, 2, 3, 1};
    for (int i = 0; i < 4; ++i) g->accessoryOf(i) = accessories[static_cast<size_t>(i)];
    state.ResumeTiming();
    engine->LoadScene(kMatchSceneIndex);
    engine->ApplyPendingLoad();
    engine->Frame(kFrame);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}

void BM_MatchSceneBuildBare(benchmark::State& state) { BuildMatch(state, kBare); }
void BM_MatchSceneBuildDressed(benchmark::State& state) { BuildMatch(state, kDressed); }
// Every fighter in the same accessory: which one costs what.
void BM_MatchSceneBuildWearing(benchmark::State& state) {
  const int a = static_cast<int>(state.range(0));
  BuildMatch(state, {a, a, a, a});
}

// A four-place match scene built and past its first frame, outside the timing.
std::unique_ptr<eng::Engine> BuiltFourPlaceMatch() {
  eng::DataFolder::SetMemoryOnly();
  auto engine = std::make_unique<eng::Engine>();
  GameManager* g = engine->scene().CreateGameObject(GameManager::kObjectName)->AddComponent<GameManager>();
  g->Mode = 4;
  g->TypePl = {1, 2, 3, 1};
  engine->LoadScene(kMatchSceneIndex);
  engine->ApplyPendingLoad();
  engine->Frame(kFrame);
  return engine;
}

// The painter alone: what it adds to the build above.
void BM_SetColourFourFighters(benchmark::State& state) {
  auto engine = BuiltFourPlaceMatch();
  SetColour* paint = eng::FindObjectOfType<SetColour>();
  for (auto _ : state) {
    paint->checkTeam();
    paint->setColor();
  }
}

// What the distribution adds to a build: the four accessories put on (and taken off, untimed).
void BM_SkinDistribFourAccessories(benchmark::State& state) {
  auto engine = BuiltFourPlaceMatch();
  SkinDistrib* skins = eng::FindObjectOfType<SkinDistrib>();
  std::array<eng::GameObject*, 4> worn{};
  for (auto _ : state) {
    for (int p = 0; p < 4; ++p) worn[static_cast<size_t>(p)] = skins->Distribute(p, kDressed[static_cast<size_t>(p)]);
    state.PauseTiming();
    for (eng::GameObject* g : worn) eng::Destroy(g);
    engine->Frame(kFrame);
    state.ResumeTiming();
  }
}

// The accessories' own work in one step of a four-fighter match, called directly: what they
// add to the step below, without the noise of the whole match.
void BM_AccessoriesOneStep(benchmark::State& state) {
  auto engine = BuiltFourPlaceMatch();
  SkinDistrib* skins = eng::FindObjectOfType<SkinDistrib>();
  for (int p = 0; p < 4; ++p) skins->Distribute(p, kDressed[static_cast<size_t>(p)]);
  for (int i = 0; i < 10; ++i) engine->Frame(kFrame);
  auto tails = eng::FindObjectsOfType<apQueue>();
  auto follows = eng::FindObjectsOfType<adaptSkin>();
  auto mirrors = eng::FindObjectsOfType<dirAdapatSkin>();
  for (auto _ : state) {
    for (apQueue* t : tails) t->Update();
    for (adaptSkin* a : follows) a->Update();
    for (dirAdapatSkin* d : mirrors) d->FixedUpdate();
  }
  state.counters["tails"] = static_cast<double>(tails.size());
}

void FourFighterStep(benchmark::State& state, const std::array<int, 4>& accessories) {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 2, 3, 1};
  o.teams = std::array<int, 4>{0, 1, 2, 3};
  o.weapons = std::array<int, 4>{1, 1, 1, 1};
  o.accessories = accessories;
  o.map = 0;
  o.mode = 4;
  o.seed = 11;
  o.maxSteps = 1 << 30;
  o.healthBars = false;  // the fight goes on for the whole measure
  benchsupport::StepHeadlessMatch(state, o);
}

void BM_FourFighterStepBare(benchmark::State& state) { FourFighterStep(state, kBare); }
void BM_FourFighterStepDressed(benchmark::State& state) { FourFighterStep(state, kDressed); }

}  // namespace

BENCHMARK(BM_MatchSceneBuildBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchSceneBuildDressed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchSceneBuildWearing)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetColourFourFighters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkinDistribFourAccessories)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccessoriesOneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourFighterStepBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourFighterStepDressed)->Unit(benchmark::kMicrosecond);
