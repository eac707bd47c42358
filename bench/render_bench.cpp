// Cost of one frame of world drawing: 1,000 shapes and 50 text labels, with the SDL back end
// drawing into an off-screen software surface, and the same scene with the null back end
// (what a headless run pays for visibility).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace eng;

namespace {

constexpr int kShapes = 1000;
constexpr int kLabels = 50;

void BuildScene(Scene& s) {
  GameObject* cam = s.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(Vec3{0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 10;
  Random rng(42);
  const Sprite shapes[] = {Sprite::Box(1, 0.5f), Sprite::Circle(0.8f), Sprite::Capsule(0.3f, 1.2f),
                           Sprite::Polygon({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.4f}, {0, 1}})};
  for (int i = 0; i < kShapes; ++i) {
    GameObject* go = s.CreateGameObject("shape");
    go->transform()->SetPosition(Vec3{rng.Range(-17.f, 17.f), rng.Range(-9.5f, 9.5f), rng.Range(-1.f, 1.f)});
    go->transform()->SetEulerZ(rng.Range(0.f, 360.f));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = shapes[i % 4];
    sr->color = {rng.value(), rng.value(), rng.value(), 0.8f};
    sr->sortingOrder = rng.Range(0, 5);
  }
  for (int i = 0; i < kLabels; ++i) {
    GameObject* go = s.CreateGameObject("label");
    go->transform()->SetPosition(Vec2{rng.Range(-15.f, 15.f), rng.Range(-9.f, 9.f)});
    auto* t = go->AddComponent<TextMesh>();
    t->text = "Player " + std::to_string(i % 10);
    t->characterSize = 0.6f;
    t->sortingOrder = 10;
  }
}

void BM_RenderFrameSdlSoftware(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    state.SkipWithError("no software renderer");
    return;
  }
  Engine e;
  BuildScene(e.scene());
  RenderSystem& rs = RenderSystem::Get();
  rs.SetBackend(std::make_unique<SdlRenderBackend>(r));
  rs.LateFrame();  // text textures cached once, like a running game
  for (auto _ : state) rs.LateFrame();
  state.counters["draw_calls"] = rs.backend().drawCalls();
  rs.SetBackend(nullptr);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderFrameSdlSoftware)->Unit(benchmark::kMillisecond);

void BM_RenderFrameNullBackend(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  Engine e;
  BuildScene(e.scene());
  RenderSystem& rs = RenderSystem::Get();
  for (auto _ : state) rs.LateFrame();
}
BENCHMARK(BM_RenderFrameNullBackend)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The drawing work on our side alone: outlines, triangulation, text layout, no rasterising.
void BM_RenderFrameNullRecording(benchmark::State& state) {
  Screen::SetSize(1280, 720);
  Engine e;
  BuildScene(e.scene());
  RenderSystem& rs = RenderSystem::Get();
  rs.nullBackend()->recording = true;
  for (auto _ : state) rs.LateFrame();
}
BENCHMARK(BM_RenderFrameNullRecording)->Unit(benchmark::kMicrosecond);
}  // namespace
