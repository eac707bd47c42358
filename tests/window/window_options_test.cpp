// The window's command line and the headless loop; no display needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"

using namespace eng;

namespace {
// The parser gets char pointers into the strings of args, so the program name goes in before any
// pointer is taken: a later insert could move the strings and leave the pointers dangling. Taking
// args by value keeps them alive for the call.
bool Parse(std::vector<std::string> args, WindowOptions& o) {
  args.insert(args.begin(), "stickduel");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseWindowOptions(static_cast<int>(argv.size()), argv.data(), o);
}
}  // namespace

TEST(WindowOptions, ParsesSizesShotsAndFrames) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    int w, h, frames;
    std::string shot;
  };
  const Case cases[] = {
      {{}, true, 1280, 720, 0, ""},
      {{"--window-size", "800x600"}, true, 800, 600, 0, ""},
      // Other options are left to their owners.
      {{"--headless", "--seed", "3", "--frames", "5"}, true, 1280, 720, 5, ""},
      // A screenshot without a frame count takes a few frames.
      {{"--screenshot", "out.bmp"}, true, 1280, 720, 3, "out.bmp"},
      {{"--window-size", "0x10"}, false, 1280, 720, 0, ""},
      {{"--window-size", "800"}, false, 1280, 720, 0, ""},
      {{"--window-size", "800x600x2"}, false, 1280, 720, 0, ""},
      {{"--window-size"}, false, 1280, 720, 0, ""},
      {{"--frames", "-1"}, false, 1280, 720, 0, ""},
      {{"--frames", "ten"}, false, 1280, 720, 0, ""},
      {{"--screenshot"}, false, 1280, 720, 0, ""},
  };
  for (const Case& c : cases) {
    WindowOptions o;
    std::string line;
    for (auto& a : c.args) line += a + " ";
    EXPECT_EQ(Parse(c.args, o), c.ok) << line;
    // A refused command line must also leave the defaults: the failing cases still expect
    // 1280x720, 0 frames and an empty path.
    EXPECT_EQ(o.width, c.w) << line;
    EXPECT_EQ(o.height, c.h) << line;
    EXPECT_EQ(o.frames, c.frames) << line;
    EXPECT_EQ(o.screenshotPath, c.shot) << line;
  }
}

namespace {
// Asks for a quit in its third fixed step, as left goes 3, 2, 1, 0.
struct QuitAfter : Component {
  int left = 3;
  void FixedUpdate() override {
    if (--left == 0) Engine::Get().quitRequested = true;
  }
};
}  // namespace

TEST(WindowOptions, HeadlessRunsStepsUntilTheLimitOrAQuit) {
  Engine e;
  EXPECT_EQ(RunHeadless(5), 5);
  EXPECT_EQ(e.time().fixedStepCount, 5u);
  EXPECT_NE(RenderSystem::Get().nullBackend(), nullptr);
  e.scene().CreateGameObject("q")->AddComponent<QuitAfter>();
  // A limit of 0 means no limit, so only the component ends this run. The result counts this
  // call's steps, 3, without the 5 run before.
  EXPECT_EQ(RunHeadless(0), 3);
}
