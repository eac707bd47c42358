// An idle menu frame with the five reward countdowns running, side by side with one where all
// five are ready.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "match/state/StoreKeys.h"
#include "menus/RewardTimer.h"
#include "scenes/MenuScene.h"

using namespace game;

namespace {

// Times one frame of the settled menu scene. With argument 1 the current time is stored under the
// five reward keys before the scene loads, so that the countdowns run; with 0 the store stays as
// the reset left it.
void BM_MenuFrameRewardCountdowns(benchmark::State& state) {
  eng::DataFolder::SetMemoryOnly();
  eng::Prefs::ResetForTests();
  if (state.range(0) != 0)
    for (const char* key : {Keys::kLastReward25, Keys::kLastReward50, Keys::kLastReward75, Keys::kLastReward100,
                            Keys::kLastTokenSwap})
      eng::Prefs::SetString(key, std::to_string(RewardTimer::NowTicks()));
  RegisterMenuScene();
  auto engine = std::make_unique<eng::Engine>();
  engine->LoadScene(kMenuSceneNumber);
  engine->ApplyPendingLoad();
  // Two seconds of frames pass untimed, so that the work of opening the menu stays out of the
  // measure.
  for (int i = 0; i < 120; ++i) engine->Frame(1.f / 60.f);
  for (auto _ : state) engine->Frame(1.f / 60.f);
  state.SetLabel(state.range(0) ? "five countdowns" : "none");
  engine.reset();
  eng::Prefs::ResetForTests();
}

}  // namespace

BENCHMARK(BM_MenuFrameRewardCountdowns)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
