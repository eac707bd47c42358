#pragma once
// What the fighter benchmarks share: the long floor they stand on and the timed steps with the
// sticks sweeping round.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "match/fighter/PlayerDirection.h"

namespace benchsupport {

/// A floor 400 units wide with its top at y = 0, in the scene being built.
inline void MakeBenchFloor(eng::Scene& s) {
  eng::GameObject* floor = s.CreateGameObject("Floor");
  floor->tag = game::Tags::kGround;
  floor->SetLayer(game::Layers::kGround);
  floor->transform()->SetPosition(eng::Vec2{0, -0.5f});
  floor->AddComponent<eng::BoxCollider2D>()->SetSize({400, 1});
}

/// Turns each fighter's stick to angle `t` plus its index, radians, fully pushed.
inline void SweepSticks(const std::vector<game::PlayerDirection*>& fighters, float t) {
  for (size_t i = 0; i < fighters.size(); ++i) {
    eng::Vec2 v{std::cos(t + static_cast<float>(i)), std::sin(t + static_cast<float>(i))};
    fighters[i]->directionJoy = v;
    fighters[i]->direction = v.normalized();
  }
}

/// Lets the fighters settle for 100 steps, then times one step and frame per iteration with
/// their sticks sweeping round.
inline void TimeSweptSteps(benchmark::State& state, eng::Engine& engine,
                           const std::vector<game::PlayerDirection*>& fighters) {
  for (int i = 0; i < 100; ++i) engine.StepOnce();
  float t = 0;
  for (auto _ : state) {
    t += 0.05f;
    SweepSticks(fighters, t);
    engine.StepOnce();
  }
}

}  // namespace benchsupport
