// One physics step of a match's worth of bodies: four fighters on a floor, their sticks
// sweeping round so they walk, swing and jump.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/DataFolder.h"
#include "match/PlayerDirection.h"
#include "scenes/FighterPrefab.h"

namespace {

void BM_FourFightersStep(benchmark::State& state) {
  eng::DataFolder::SetMemoryOnly();
  eng::Engine engine;
  eng::Scene& s = engine.scene();
  s.BeginBuild();
  eng::GameObject* floor = s.CreateGameObject("Floor");
  floor->tag = game::Tags::kGround;
  floor->SetLayer(game::Layers::kGround);
  floor->transform()->SetPosition(eng::Vec2{0, -0.5f});
  floor->AddComponent<eng::BoxCollider2D>()->SetSize({400, 1});
  s.EndBuild();
  std::vector<game::PlayerDirection*> fighters;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* f = eng::Instantiate(game::kFighterPrefab, eng::Vec3{6.f * static_cast<float>(i), 0, 0});
    fighters.push_back(f->GetComponent<game::PlayerDirection>());
  }
  for (int i = 0; i < 100; ++i) engine.StepOnce();
  float t = 0;
  for (auto _ : state) {
    t += 0.05f;
    for (size_t i = 0; i < fighters.size(); ++i) {
      eng::Vec2 v{std::cos(t + static_cast<float>(i)), std::sin(t + static_cast<float>(i))};
      fighters[i]->directionJoy = v;
      fighters[i]->direction = v.normalized();
    }
    engine.StepOnce();
  }
  state.SetLabel("4 fighters, one step and frame");
}
BENCHMARK(BM_FourFightersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
