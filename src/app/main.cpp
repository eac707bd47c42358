// The executable: the window loop; with --headless the match runner (--headless --demo: the
// physics demo runner).
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/LocalAdService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/window/Window.h"
#include "app/ClickScript.h"
#include "app/HeadlessMatch.h"
#include "app/HeadlessNames.h"
#include "devscenes/PhysicsDemo.h"
#include "devscenes/WeaponTestScene.h"
#include "match/state/GameManager.h"
#include "scenes/EditorScene.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"

namespace {

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

constexpr const char* kUsage =
    "usage: stickduel [--editor] [--window-size WxH] [--screenshot PATH --frames N] [--clicks FILE] [--map K]\n"
    "       stickduel --headless [--types a,b,c,d] [--teams a,b,c,d] [--weapons a,b,c,d] [--map K]\n"
    "                            [--mode M] [--survival-map -1|-2|-3] [--seed S] [--max-steps N]\n"
    "                            [--data-dir DIR] [--health-bars on|off]\n"
    "       stickduel --headless --demo [--steps N] [--seed S]\n"
    "The window plays with the mouse or a finger on the on-screen stick; --editor opens the level\n"
    "editor; --headless plays a match\n"
    "between bots with no window and prints one JSON line.\n";

int WindowUsage(const std::string& msg) {
  std::fprintf(stderr, "stickduel: %s\n%s", msg.c_str(), kUsage);
  return 2;
}

// Every window option takes one value; the test options are the hidden ones.
bool KnownWindowOption(const std::string& a) {
  namespace N = game::HeadlessNames;
  return a == N::kOptWindowSize || a == N::kOptScreenshot || a == N::kOptFrames || a == N::kOptTestScene ||
         a == N::kOptTestWeapon || a == N::kOptClicks || a == N::kOptMap;
}

// The window: --window-size WxH, --screenshot PATH --frames N, --clicks FILE (lines `frame name`
// or `frame x y`), and the hidden --test-scene NAME (with --test-weapon PREFAB for the weapon scene).
int RunWindow(eng::Engine& engine, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == game::HeadlessNames::kOptEditor) continue;  // takes no value
    if (!KnownWindowOption(a)) return WindowUsage("unknown option '" + a + "'");
    if (a == game::HeadlessNames::kOptClicks && i + 1 >= argc) return WindowUsage("--clicks wants a file");
    ++i;  // its value; a missing one is reported below
  }
  eng::WindowOptions opt;
  if (!eng::ParseWindowOptions(argc, argv, opt)) return 2;
  std::string scene, clicks;
  const bool editor = HasFlag(argc, argv, game::HeadlessNames::kOptEditor);
  std::optional<int> map;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], game::HeadlessNames::kOptMap) == 0) {
      // The same numbers as the headless runner's.
      std::string error;
      auto o = game::ParseHeadlessArgs({argv[i], argv[i + 1]}, error);
      if (!o) return WindowUsage(error);
      map = o->map;
    }
    if (std::strcmp(argv[i], game::HeadlessNames::kOptClicks) == 0) clicks = argv[i + 1];
    if (std::strcmp(argv[i], game::HeadlessNames::kOptTestScene) == 0) scene = argv[i + 1];
    if (std::strcmp(argv[i], game::HeadlessNames::kOptTestWeapon) == 0 && !game::SetWeaponTestPrefab(argv[i + 1])) {
      eng::Log::Error("--test-weapon: no built weapon has that prefab name");
      return 2;
    }
  }
  // The windowed game shows the local advertisement stand-in. Set before the first scene: its
  // persistent state starts the advertising controller as it wakes.
  eng::Ads::SetService(std::make_unique<eng::LocalAdService>());
  if (!scene.empty()) {
    for (char c : scene)
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
        eng::Log::Error("--test-scene: bad name");
        eng::Ads::SetService(nullptr);
        return 2;
      }
    engine.LoadScene("test-" + scene);
    engine.ApplyPendingLoad();
  } else if (map) {
    // Straight into a match on that arena, a person against a bot; home leads to the menu.
    game::RegisterMenuScene();
    game::RegisterEditorScene();
    auto* g = engine.scene().CreateGameObject(game::GameManager::kObjectName)->AddComponent<game::GameManager>();
    g->map = *map;
    if (g->Mode < game::GameMode::kBattle1) g->Mode = game::GameMode::kBattle1;
    g->HealthBar = true;
    engine.LoadScene(game::kMatchSceneIndex);
    engine.ApplyPendingLoad();
  } else {
    // The window opens on the menu, or with --editor on the editor as the menu's button opens it.
    game::RegisterMenuScene();
    game::RegisterEditorScene();
    engine.LoadScene(editor ? game::kEditorSceneNumber : game::kMenuSceneNumber);
    engine.ApplyPendingLoad();
    if (editor && game::GameManager::instance) game::GameManager::instance->HealthBar = true;
  }
  if (!clicks.empty() && !game::StartClickScript(clicks)) {
    eng::Ads::SetService(nullptr);
    return 2;
  }
  int status = eng::RunWindowed(opt);
  eng::Ads::SetService(nullptr);  // before the engine and its renderer go
  return status;
}

struct HeadlessOptions {
  uint64_t steps = 1000;
  uint64_t seed = 1;
};

bool ParseUnsigned(const char* s, uint64_t maxValue, uint64_t& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc() && p == end && p != s && out <= maxValue;
}

int Usage(const std::string& msg) {
  std::fprintf(stderr, "stickduel: %s\nusage: stickduel --headless --demo [--steps N] [--seed S]\n", msg.c_str());
  return 2;
}

// Headless: the physics demo, stepped as fast as it goes; one JSON line at the end.
int RunHeadless(eng::Engine& engine, int argc, char** argv) {
  HeadlessOptions opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == game::HeadlessNames::kOptHeadless || a == game::HeadlessNames::kOptDemo) continue;
    if (a == game::HeadlessNames::kOptSteps || a == game::HeadlessNames::kOptSeed) {
      if (i + 1 >= argc) return Usage("option " + a + " needs a value");
      const char* v = argv[++i];
      uint64_t* dst = a == game::HeadlessNames::kOptSteps ? &opt.steps : &opt.seed;
      uint64_t maxValue = a == game::HeadlessNames::kOptSteps ? 1000000000ULL : UINT64_MAX;
      if (!ParseUnsigned(v, maxValue, *dst))
        return Usage("bad value '" + std::string(v) + "' for " + a + " (a whole number >= 0 expected)");
      continue;
    }
    return Usage("unknown option '" + a + "'");
  }
  game::BuildPhysicsDemo(engine.scene(), opt.seed);
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t s = 0; s < opt.steps; ++s) engine.StepOnce();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  auto& physics = eng::PhysicsWorld::Get();
  std::printf("{\"steps\":%llu,\"bodies\":%d,\"joints\":%d,\"seconds\":%.6f}\n",
              static_cast<unsigned long long>(opt.steps), physics.bodyCount(), physics.jointCount(), seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (HasFlag(argc, argv, game::HeadlessNames::kOptHelp) || HasFlag(argc, argv, "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!HasFlag(argc, argv, game::HeadlessNames::kOptHeadless)) {
    eng::Engine engine;
    return RunWindow(engine, argc, argv);
  }
  if (HasFlag(argc, argv, game::HeadlessNames::kOptDemo)) {
    eng::Engine engine;
    return RunHeadless(engine, argc, argv);
  }
  // The match runner makes its own engine.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], game::HeadlessNames::kOptHeadless) != 0) args.emplace_back(argv[i]);
  return game::HeadlessMain(args);
}
