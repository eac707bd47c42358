// Runs the real binary under Xvfb on the interface test scenes: a button clicked with mouse
// events through SDL's queue and the window loop, and a screenshot of the controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "window/StickduelRun.h"

namespace fs = std::filesystem;
using namespace window_test;

namespace {
bool Near(Rgb a, Rgb b) { return window_test::Near(a, b, 10); }
}  // namespace

TEST(WindowButton, MouseClickThroughSdlRunsTheClickHandler) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_TRUE(fs::exists(bin)) << bin << " not built";
  // Two window sizes: the canvas scales, the button stays in the middle.
  for (const char* size : {"320x180", "640x480"}) {
    std::string out;
    int rc = RunChild({"xvfb-run", "-a", bin, "--test-scene", "button", "--window-size", size, "--frames", "120"},
                        60, &out);
    ASSERT_EQ(rc, 0) << "stickduel exited with " << rc << " at " << size;
    EXPECT_EQ(out, "clicked\n") << "at " << size;
  }
}

TEST(WindowUi, ControlsSceneDrawsFillsAndClipsScrolledEntries) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_TRUE(fs::exists(bin)) << bin << " not built";
  std::string path = (fs::temp_directory_path() / ("stickduel_ui_" + std::to_string(getpid()) + ".bmp")).string();
  std::string out;
  int rc = RunChild({"xvfb-run", "-a", bin, "--test-scene", "controls", "--window-size", "640x360", "--screenshot",
                       path, "--frames", "3"},
                      60, &out);
  ASSERT_EQ(rc, 0);
  Shot shot(path);
  ASSERT_TRUE(shot.ok()) << "no screenshot at " << path;
  // Canvas 1280x720 on 640x360: half scale, canvas centre at the image centre.
  auto at = [&](float x, float y) { return shot.At(int(320 + x * 0.5f), int(180 - y * 0.5f)); };
  const Rgb background{26, 26, 26};
  struct Probe {
    const char* what;
    float x, y;
    Rgb want;
  };
  const Probe probes[] = {
      {"slider fill (a quarter of the track)", -480, 180, {77, 166, 255}},
      {"slider track beyond the value", -150, 180, {51, 51, 56}},
      {"gauge filled half", -400, -60, {255, 128, 0}},
      {"gauge empty half", -200, -60, background},
      {"first scroll entry", 440, -170, {230, 230, 128}},
      {"third entry, scrolled out of the view: clipped", 440, -340, background},
  };
  for (const Probe& p : probes) {
    Rgb got = at(p.x, p.y);
    EXPECT_TRUE(Near(got, p.want)) << p.what << ": got " << got.r << "," << got.g << "," << got.b;
  }
  fs::remove(path);
}
