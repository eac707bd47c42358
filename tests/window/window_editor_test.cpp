// The editor opened from the command line in a real window: every control on screen at two sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "window/StickduelRun.h"

namespace fs = std::filesystem;
using namespace window_test;

TEST(WindowEditor, EditorOpensWithEveryControlOnScreen) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_TRUE(!bin.empty() && fs::exists(bin)) << "stickduel not built";
  fs::path dir = fs::temp_directory_path() / ("stickduel_editor_" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Size {
    int w, h;
  };
  for (Size size : {Size{1280, 720}, Size{800, 600}}) {
    const std::string shot = (dir / ("editor_" + std::to_string(size.w) + ".bmp")).string();
    const int rc = RunChild({"env", "STICKDUEL_DATA_DIR=" + (dir / "data").string(), "xvfb-run", "-a", bin, "--editor",
                             "--window-size",
                             std::to_string(size.w) + "x" + std::to_string(size.h), "--screenshot", shot, "--frames",
                             "30"},
                            90);
    ASSERT_EQ(rc, 0) << size.w;
    Shot pic(shot);
    ASSERT_TRUE(pic.ok());
    // The canvas matches the width: 1280 units across. Tool column on the left, view buttons on
    // the right, both about the middle; probes sit in each button's margin, clear of its label.
    const float s = size.w / 1280.f;
    auto at = [&](float fromLeft, float fromMiddle) {
      return pic.At(static_cast<int>(fromLeft * s), static_cast<int>(size.h / 2.f - fromMiddle * s));
    };
    auto right = [&](float fromRight, float fromMiddle) {
      return pic.At(size.w - 1 - static_cast<int>(fromRight * s), static_cast<int>(size.h / 2.f - fromMiddle * s));
    };
    const Rgb white{255, 255, 255}, green{0, 255, 0}, orange{255, 204, 115}, light{235, 235, 235};
    struct Probe {
      const char* what;
      Rgb got, want;
    };
    const Probe probes[] = {
        {"MOVE", at(150, 195 - 24), white},      {"ROTATE", at(150, 121 - 24), white},
        {"SELECT", at(150, 47 - 24), white},     {"BOX", at(150, -27 - 24), white},
        {"PLACE, the chosen tool", at(150, -101 - 24), green},
        {"KINDS", at(150, -175 - 24), orange},   {"ZOOM -", right(20, 195 - 24), light},
        {"ZOOM +", right(20, 121 - 24), light},  {"MORE", right(20, -195 - 24), light},
    };
    for (const Probe& p : probes)
      EXPECT_TRUE(Near(p.got, p.want, 12)) << size.w << "x" << size.h << " " << p.what << ": got " << p.got.r << ","
                                           << p.got.g << "," << p.got.b;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
