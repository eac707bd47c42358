// The level editor with a thousand elements: a frame of dragging them all, and the release of a
// box over them all, each through the fingers a player uses. Loading 1,000 and 10,000 elements
// from their files, and the start and stop of a test play with 2,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "editor/editing/EditorManag.h"
#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/SaveSystem.h"
#include "editor/tiles/LevelInputTest.h"
#include "engine/storage/DataFiles.h"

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

// Drives the level editor in its own engine and times single operations on many elements.
// EditorWithElements opens the editor scene, fills it with a grid of tiles and turns world points
// into scripted touches; the drag and box benchmarks work through it, running a frame after each
// touch so that the editor sees it. The load and test play benchmarks store levels made by Rows,
// call the editor's methods directly and report their own clock through SetIterationTime.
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
    // Centres stand 3 apart, from -60 to -60 + 3 * 39 = 57 across and from -40 to -40 + 3 * 24 =
    // 32 up.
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
    // Both corners lie outside the outermost centres, (-60, -40) and (57, 32), so that the box
    // takes the whole grid.
    in.Down(0, Px({-63, -43}));
    engine->Frame(kFrame);
    in.Move(0, Px({62, 35}));
    engine->Frame(kFrame);
  }
  void Release() {
    // Lifts the finger that BoxDown pressed through another ScriptedInput; the two are matched by
    // finger number 0.
    eng::ScriptedInput().Up(0);
    engine->Frame(kFrame);
  }
  // Taps the middle of a control with finger 1, leaving finger 0 to the box and the drag. The
  // control must exist in the scene.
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
  // A lit highlight counts as selected. Unless all 40 * 25 = 1,000 are, the run is marked as
  // failed, since its time would be for fewer elements.
  for (Tile* t : e.engine->scene().FindObjectsOfType<Tile>()) selected += t->highlight->enabled() ? 1 : 0;
  if (selected != kColumns * kRows) state.SkipWithError("the box did not take every element");
  e.Tap(EditorControls::kMove);
  eng::ScriptedInput in;
  const eng::Vec2 at = e.Px({0, 50});
  in.Down(0, at);
  e.engine->Frame(kFrame);
  // The finger swings between one pixel right and one pixel left of the start, so that each frame
  // has a move yet nothing drifts away over many iterations.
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
    // Press and stretch are untimed, which leaves the release and its frame to be measured.
    state.PauseTiming();
    e.BoxDown();
    state.ResumeTiming();
    e.Release();
  }
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Rows of plain ground and loose blocks above them, in columns of 50.
std::vector<TileData> Rows(int n) {
  std::vector<TileData> rows;
  for (int i = 0; i < n; ++i) {
    // Fifty to a column: i = 120 lands in column 2, row 20, at x = 6, y = 60, and being even is
    // plain ground.
    const float x = 3.f * static_cast<float>(i / 50), y = 3.f * static_cast<float>(i % 50);
    const int kind = i % 2 == 0 ? TileKind::kPlain : TileKind::kLooseBlock;
    rows.push_back({kind, {2.5f, 2.5f}, {x, y}, 0});
  }
  return rows;
}

// The editor's load of a stored level into an emptied scene: the file's elements are built and
// one frame runs.
double LoadSeconds(EditorWithElements& e, const std::string& name) {
  LevelInputTest* methods = e.engine->scene().FindObjectOfType<LevelInputTest>();
  methods->DestroyExistingTiles();
  // Runs before the clock starts, so that clearing the old tiles is not counted.
  e.engine->Frame(kFrame);
  const auto t0 = std::chrono::steady_clock::now();
  methods->Load(name);
  e.engine->Frame(kFrame);
  return Seconds(t0);
}

void BM_EditorLoadThousandAndTenThousand(benchmark::State& state) {
  EditorWithElements e;
  for (int n : {1000, 10000})
    eng::DataFiles::Write(SaveSystem::kFolder, "l" + std::to_string(n) + SaveSystem::kExtension, EncodeLevel(Rows(n)));
  // Above any real time, so the first iteration replaces it. The counters keep the fastest load of
  // each size, while the reported time covers both loads together.
  double small = 1e9, large = 1e9;
  for (auto _ : state) {
    const double s = LoadSeconds(e, "l1000"), l = LoadSeconds(e, "l10000");
    small = std::min(small, s);
    large = std::min(large, l);
    state.SetIterationTime(s + l);
  }
  state.counters["load_1000_ms"] = small * 1e3;
  state.counters["load_10000_ms"] = large * 1e3;
  // About 10 when the time grows in step with the number of elements.
  state.counters["ratio"] = large / small;
}

// PLAY and STOP with 2,000 elements, half of them loose blocks that fall in play: each press with
// the frame after it (the stop's return, which runs under the cover, called at once).
void BM_EditorTestPlayStartStop2000(benchmark::State& state) {
  EditorWithElements e;
  eng::DataFiles::Write(SaveSystem::kFolder, "l2000" + std::string(SaveSystem::kExtension), EncodeLevel(Rows(2000)));
  e.engine->scene().FindObjectOfType<LevelInputTest>()->Load("l2000");
  e.engine->Frame(kFrame);
  EditorManag* m = e.engine->scene().FindObjectOfType<EditorManag>();
  double start = 0, stop = 0, worstStart = 0, worstStop = 0;
  int n = 0, moved = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    m->testing(1);
    e.engine->Frame(kFrame);
    const double a = Seconds(t0);
    state.PauseTiming();
    for (int i = 0; i < 30; ++i) e.engine->Frame(kFrame);
    moved = 0;
    // A tile has moved when it is more than 0.1 below its stored height: stored at 3, it counts at
    // 2.8 but not at 2.95. Only the last iteration's count is reported.
    for (Tile* t : e.engine->scene().FindObjectsOfType<Tile>())
      moved += t->tileData && t->transform()->position().y < t->tileData->position[1] - 0.1f ? 1 : 0;
    m->testing(0);
    // Drops the delayed calls of these names, so that endTest runs only through the call inside
    // the clock.
    m->CancelInvoke("endTest");
    m->CancelInvoke("show");
    state.ResumeTiming();
    t0 = std::chrono::steady_clock::now();
    m->endTest();
    e.engine->Frame(kFrame);
    const double b = Seconds(t0);
    state.SetIterationTime(a + b);
    start += a;
    stop += b;
    worstStart = std::max(worstStart, a);
    worstStop = std::max(worstStop, b);
    ++n;
    if (!m->test && m->playButton && !m->playButton->activeSelf()) state.SkipWithError("the stop did not return to editing");
  }
  state.counters["start_ms"] = start / n * 1e3;
  state.counters["stop_ms"] = stop / n * 1e3;
  state.counters["worst_start_ms"] = worstStart * 1e3;
  state.counters["worst_stop_ms"] = worstStop * 1e3;
  state.counters["elements"] = static_cast<double>(e.engine->scene().FindObjectsOfType<Tile>().size());
  state.counters["moved_in_play"] = moved;
}

}  // namespace

BENCHMARK(BM_EditorLoadThousandAndTenThousand)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorTestPlayStartStop2000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorDragThousandSelected)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorBoxReleaseOverThousand)->Unit(benchmark::kMillisecond);
