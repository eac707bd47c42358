#pragma once
// Timed steps of a headless match: warmed up into the fight first, started again (untimed)
// should it end within the measure.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/HeadlessMatch.h"

namespace benchsupport {

inline void StepHeadlessMatch(benchmark::State& state, const game::HeadlessOptions& o, int warmSteps = 200) {
  auto m = std::make_unique<game::HeadlessMatch>(o);
  for (int i = 0; i < warmSteps; ++i) m->Step();
  for (auto _ : state) {
    if (!m->Step()) {
      state.PauseTiming();
      m = std::make_unique<game::HeadlessMatch>(o);
      state.ResumeTiming();
    }
  }
}

}  // namespace benchsupport
