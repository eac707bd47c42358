// Runs the real binary under Xvfb on the shapes test scene and checks the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "window/StickduelRun.h"

namespace fs = std::filesystem;
using namespace window_test;

namespace {
bool Near(Rgb a, Rgb b) { return window_test::Near(a, b, 8); }
}  // namespace

TEST(WindowScreenshot, ShapesSceneShowsEachColourWhereItsObjectIs) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_FALSE(bin.empty()) << "cannot find the stickduel binary";
  ASSERT_TRUE(fs::exists(bin)) << bin << " not built";
  fs::path dir = fs::temp_directory_path() / ("stickduel_window_" + std::to_string(getpid()));
  fs::create_directories(dir);

  struct Size {
    int w, h;
  };
  // The two shapes differ, 16:9 and 2:1, so a scale wrongly taken from the width would move the
  // probes off their objects.
  for (Size size : {Size{320, 180}, Size{480, 240}}) {
    std::string shot = (dir / ("shapes_" + std::to_string(size.w) + ".bmp")).string();
    int rc = RunChild({"xvfb-run", "-a", bin, "--test-scene", "shapes", "--window-size",
                  std::to_string(size.w) + "x" + std::to_string(size.h), "--screenshot", shot, "--frames", "3"},
                 60);
    ASSERT_EQ(rc, 0) << "stickduel exited with " << rc;
    Shot pic(shot);
    ASSERT_TRUE(pic.ok()) << "no screenshot at " << shot;
    ASSERT_EQ(pic.w(), size.w);
    ASSERT_EQ(pic.h(), size.h);
    // Camera size 5 at the origin: 1 unit = h/10 pixels, y down in the image.
    float ppu = size.h / 10.f;
    // Turns world units into a pixel. At 320x180 ppu is 18, so the red box probe (-4.5, 0.5) reads
    // pixel (160 - 81, 90 - 9) = (79, 81).
    auto at = [&](float x, float y) { return pic.At(int(size.w / 2.f + x * ppu), int(size.h / 2.f - y * ppu)); };
    struct Probe {
      const char* what;
      float x, y;
      Rgb want;
    };
    // Probes must stay inside the narrower view: 320x180 shows about 8.9 units to each side, and
    // both sizes show 5 up and down.
    const Probe probes[] = {
        {"background", -7.5f, 4.5f, {26, 26, 26}},
        {"red box", -4.5f, 0.5f, {255, 0, 0}},
        {"green circle ring", 0, 1.1f, {0, 255, 0}},
        {"magenta dot over the circle (sorting order, clamped colour)", 0, 0, {255, 0, 255}},
        {"blue capsule", 5, 1.2f, {0, 0, 255}},
        {"outside the capsule's rounded corner", 5.45f, 1.45f, {26, 26, 26}},
        {"yellow triangle", 0, 2.7f, {255, 255, 0}},
        {"white line", 3, -3.5f, {255, 255, 255}},
    };
    for (const Probe& p : probes) {
      Rgb got = at(p.x, p.y);
      EXPECT_TRUE(Near(got, p.want)) << size.w << "x" << size.h << " " << p.what << ": got " << got.r << ","
                                     << got.g << "," << got.b;
    }
    // The label is text: some bright pixels in its band, not a filled block.
    int bright = 0, total = 0;
    // The band spans world x -1.5 to 1.5 and y -3.9 to -4.5; the plus sign in the y bounds is
    // there because image rows grow downwards. At 320x180 that is 54 columns by 11 rows, 594
    // pixels, so between 12 and 296 of them must be bright.
    for (int x = int(size.w / 2.f - 1.5f * ppu); x < int(size.w / 2.f + 1.5f * ppu); ++x)
      for (int y = int(size.h / 2.f + 3.9f * ppu); y < int(size.h / 2.f + 4.5f * ppu) && y < size.h; ++y) {
        Rgb c = pic.At(x, y);
        ++total;
        if (c.r > 200 && c.g > 200 && c.b > 200) ++bright;
      }
    EXPECT_GT(bright, total / 50) << "no text drawn";
    EXPECT_LT(bright, total / 2) << "text looks like a block";
  }
  // With an error_code, remove_all reports a failed cleanup there instead of throwing, so leftover
  // files can't fail the test.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST(WindowScreenshot, BadWindowOptionsAreRefused) {
  std::string bin = StickduelBinary();
  // An empty path is tested before exists, and either case skips the test, while the picture test
  // above fails on it.
  if (bin.empty() || !fs::exists(bin)) GTEST_SKIP() << "stickduel not built";
  // Rejected before any window opens, so no display is needed; 2 as for the headless options.
  EXPECT_EQ(RunChild({bin, "--window-size", "huge"}, 20), 2);
  EXPECT_EQ(RunChild({bin, "--test-scene", "../etc"}, 20), 2);
}
