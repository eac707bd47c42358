// One physics step of four sword fighters close together: bodies, blades, hinges and the
// hit detectors' contacts, with the sticks sweeping so the blades meet bodies and blades.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/DataFolder.h"
#include "match/CharHP.h"
#include "match/GameManager.h"
#include "match/PlayerDirection.h"
#include "scenes/FighterPrefab.h"
#include "weapons/sword/SwordCont.h"

namespace {

void BM_FourSwordFightersStep(benchmark::State& state) {
  eng::DataFolder::SetMemoryOnly();
  eng::Engine engine;
  eng::Scene& s = engine.scene();
  game::ApplyFighterLayerMatrix();
  s.BeginBuild();
  s.CreateGameObject(game::GameManager::kObjectName)->AddComponent<game::GameManager>();
  eng::GameObject* floor = s.CreateGameObject("Floor");
  floor->tag = game::Tags::kGround;
  floor->SetLayer(game::Layers::kGround);
  floor->transform()->SetPosition(eng::Vec2{0, -0.5f});
  floor->AddComponent<eng::BoxCollider2D>()->SetSize({400, 1});
  s.EndBuild();
  std::vector<game::PlayerDirection*> fighters;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* f = eng::Instantiate(game::kFighterPrefab, eng::Vec3{2.5f * static_cast<float>(i), 0, 0});
    auto* pd = f->GetComponent<game::PlayerDirection>();
    if (auto* hp = f->GetComponent<game::CharHP>()) hp->InitPlayer(i, 1);
    eng::GameObject* w = eng::Instantiate("Sword", {}, 0, f->transform());
    w->GetComponent<game::SwordCont>()->InitWeapon(pd->mainsR[0], 0, pd, i, 0);
    fighters.push_back(pd);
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
  state.SetLabel("4 sword fighters, one step and frame");
}
BENCHMARK(BM_FourSwordFightersStep)->Unit(benchmark::kMicrosecond);

}  // namespace
