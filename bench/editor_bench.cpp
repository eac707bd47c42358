// The level editor with a thousand elements: a frame of dragging them all, and the release of a
// box over them all, each through the fingers a player uses.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/tiles/Tile.h"
#include "editor/tiles/TileTemplates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/storage/DataFolder.h"
#include "scenes/EditorScene.h"

using namespace game;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kColumns = 40, kRows = 25;  // 1,000 elements

struct EditorWithElements {
  std::unique_ptr<eng::Engine> engine;
  eng::Camera* cam = nullptr;
  EditorWithElements() {
    eng::DataFolder::SetMemoryOnly();
    engine = std::make_unique<eng::Engine>();
    RegisterEditorScene();
    engine->LoadScene(kEditorSceneNumber);
    engine->ApplyPendingLoad();
    for (int i = 0; i < 60; ++i) engine->Frame(kFrame);
    cam = eng::Camera::main();
    cam->orthographicSize = 110;
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < kRows; ++y)
        eng::Instantiate(TileTemplateName(0), eng::Vec3{-60.f + 3.f * x, -40.f + 3.f * y, 0}, 0, eng::Vec3{2.5f, 2.5f, 0});
    engine->Frame(kFrame);
  }
  eng::Vec2 Px(eng::Vec2 w) const {
    eng::Vec3 p = cam->WorldToScreenPoint(eng::Vec3{w.x, w.y, 0});
    return {p.x, p.y};
  }
  // The box tool, a box from corner to corner; the release is left to the caller.
  void BoxDown() {
    eng::ScriptedInput in;
    in.Down(0, Px({-63, -43}));
    engine->Frame(kFrame);
    in.Move(0, Px({62, 35}));
    engine->Frame(kFrame);
  }
  void Release() {
    eng::ScriptedInput().Up(0);
    engine->Frame(kFrame);
  }
  void Tap(const char* control) {
    eng::GameObject* g = engine->scene().Find(control);
    eng::Rect r = eng::RectTransform::Of(g)->screenRect();
    eng::ScriptedInput().Tap(1, eng::Vec2{r.x + r.width / 2, r.y + r.height / 2});
    engine->Frame(kFrame);
    engine->Frame(kFrame);
  }
};

void BM_EditorDragThousandSelected(benchmark::State& state) {
  EditorWithElements e;
  e.Tap(EditorControls::kBox);
  e.BoxDown();
  e.Release();
  int selected = 0;
  for (Tile* t : e.engine->scene().FindObjectsOfType<Tile>()) selected += t->highlight->enabled() ? 1 : 0;
  if (selected != kColumns * kRows) state.SkipWithError("the box did not take every element");
  e.Tap(EditorControls::kMove);
  eng::ScriptedInput in;
  const eng::Vec2 at = e.Px({0, 50});
  in.Down(0, at);
  e.engine->Frame(kFrame);
  float dx = 1;
  for (auto _ : state) {
    in.Move(0, at + eng::Vec2{dx, 0});
    dx = -dx;
    e.engine->Frame(kFrame);
  }
  state.counters["selected"] = selected;
}

void BM_EditorBoxReleaseOverThousand(benchmark::State& state) {
  EditorWithElements e;
  e.Tap(EditorControls::kBox);
  for (auto _ : state) {
    state.PauseTiming();
    e.BoxDown();
    state.ResumeTiming();
    e.Release();
  }
}

}  // namespace

BENCHMARK(BM_EditorDragThousandSelected)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorBoxReleaseOverThousand)->Unit(benchmark::kMillisecond);
