#pragma once
// The editor scene as the window builds it, driven by fingers at pixels and taps on its controls.
#include <string>
#include <vector>

#include "editor/editing/EditorManag.h"
#include "editor/tiles/Tile.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "scenes/EditorScene.h"
#include "support/DataFolderTest.h"

class EditorSceneTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    Open();
  }
  void Open() {
    game::RegisterEditorScene();
    engine->LoadScene(game::kEditorSceneNumber);
    engine->ApplyPendingLoad();
    Frames(55);  // past the opening cover
    cam = eng::Camera::main();
    audio()->recording = true;
  }
  eng::NullAudioBackend* audio() { return eng::AudioSystem::Get().nullBackend(); }
  void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }
  // As a player would: the box tool clears the selection.
  void ClearSelection() { Click(game::EditorControls::kBox); }
  eng::Vec2 Px(eng::Vec2 world) const {
    eng::Vec3 p = cam->WorldToScreenPoint(eng::Vec3{world.x, world.y, 0});
    return {p.x, p.y};
  }
  // A finger down at `from`, through `steps` moves to `to`, then up (world points).
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 1, bool lift = true) {
    In().Down(0, Px(from));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      In().Move(0, Px(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
      Frames(1);
    }
    if (lift) {
      In().Up(0);
      Frames(1);
    }
  }
  void TapWorld(eng::Vec2 at) {
    In().Down(0, Px(at));
    Frames(1);
    In().Up(0);
    Frames(2);
  }
  eng::GameObject* Control(const std::string& name) const { return engine->scene().Find(name); }
  bool Shown(const std::string& name) const {
    eng::GameObject* g = Control(name);
    return g && g->activeInHierarchy();
  }
  // A tap in the middle of a control's rectangle.
  void Click(const std::string& name) {
    eng::GameObject* g = Control(name);
    ASSERT_NE(g, nullptr) << name;
    eng::Rect r = eng::RectTransform::Of(g)->screenRect();
    In().Tap(1, eng::Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    Frames(2);
  }
  std::vector<game::Tile*> Tiles() const { return engine->scene().FindObjectsOfType<game::Tile>(); }
  game::Tile* TileAt(eng::Vec2 p) const {
    for (game::Tile* t : Tiles()) {
      eng::Vec3 q = t->transform()->position();
      if (std::abs(q.x - p.x) < 1e-3f && std::abs(q.y - p.y) < 1e-3f) return t;
    }
    return nullptr;
  }
  static bool Selected(const game::Tile* t) { return t && t->highlight && t->highlight->enabled(); }
  int SelectedCount() const {
    int n = 0;
    for (game::Tile* t : Tiles()) n += Selected(t) ? 1 : 0;
    return n;
  }
  bool Played(const std::string& clip) {
    for (const auto& p : audio()->history())
      if (p.clip == clip) return true;
    return false;
  }
  // A 2.5 x 2.5 element whose lower-left corner is at the 2.5 grid point (gx, gy).
  game::Tile* Place(eng::Vec2 corner) {
    Click(game::EditorControls::kPlace);
    Drag(corner + eng::Vec2{0.3f, 0.2f}, corner + eng::Vec2{0.6f, 0.4f});
    return TileAt(corner + eng::Vec2{1.25f, 1.25f});
  }

  static eng::ScriptedInput In() { return {}; }
  eng::Camera* cam = nullptr;
};
