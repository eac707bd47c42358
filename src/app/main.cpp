#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/window/Window.h"

namespace {

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

// The window: --window-size WxH, --screenshot PATH --frames N, and the hidden --test-scene NAME.
int RunWindow(eng::Engine& engine, int argc, char** argv) {
  eng::WindowOptions opt;
  if (!eng::ParseWindowOptions(argc, argv, opt)) return 64;
  std::string scene;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--test-scene") == 0) scene = argv[i + 1];
  if (!scene.empty()) {
    for (char c : scene)
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
        eng::Log::Error("--test-scene: bad name");
        return 64;
      }
    engine.LoadScene("test-" + scene);
    engine.ApplyPendingLoad();
  } else {
    // The first scene; the match while no menu scene is registered.
    engine.LoadScene(0);
    engine.ApplyPendingLoad();
    if (engine.activeSceneIndex() < 0) {
      engine.LoadScene(1);
      engine.ApplyPendingLoad();
    }
  }
  return eng::RunWindowed(opt);
}

}  // namespace

int main(int argc, char** argv) {
  eng::Engine engine;
  if (!HasFlag(argc, argv, "--headless")) return RunWindow(engine, argc, argv);
  engine.StepOnce();
  std::puts("{}");
  return 0;
}
