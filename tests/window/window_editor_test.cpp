// The editor opened from the command line in a real window: every control on screen at two sizes,
// and a new user's first levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// As a new user: a wheel placed by a tap, saved under a typed name; a new level with a switch,
// saved too; the first reloaded from the list, tried and stopped; then deleted, which opens the
// other. A shot in play shows STOP and no editing control; the last shows PLAY and the tools.
TEST(WindowEditor, ANewUserBuildsNamesSavesReloadsTriesAndDeletes) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  std::string bin = StickduelBinary();
  ASSERT_TRUE(!bin.empty() && fs::exists(bin)) << "stickduel not built";
  fs::path dir = fs::temp_directory_path() / ("stickduel_editor_user_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string script = (dir / "clicks.txt").string();
  {
    std::ofstream out(script);
    out << "40 PaletteButton\n46 PaletteKind13\n52 640 300\n"        // a wheel
        << "60 SaveButton\n66 type first\n"                          // named and saved
        << "76 NewLevelButton\n82 ConfirmYes\n"                      // a new level
        << "90 PaletteButton\n96 PaletteKind15\n102 500 300\n"       // a switch
        << "110 SaveButton\n116 type second\n"
        << "126 LoadButton\n132 710 134\n"                           // the list's first entry
        << "150 PlayTestButton\n220 StopTestButton\n"
        << "300 DeleteButton\n310 DeleteYes\n";
  }
  struct Run {
    int frames;
    bool playing;
  };
  for (Run run : {Run{200, true}, Run{380, false}}) {
    const fs::path data = dir / ("data" + std::to_string(run.frames));
    const std::string shot = (dir / ("user_" + std::to_string(run.frames) + ".bmp")).string();
    const int rc = RunChild({"env", "STICKDUEL_DATA_DIR=" + data.string(), "xvfb-run", "-a", bin, "--editor",
                             "--window-size", "1280x720", "--clicks", script, "--screenshot", shot, "--frames",
                             std::to_string(run.frames)},
                            120);
    ASSERT_EQ(rc, 0) << run.frames;
    Shot pic(shot);
    ASSERT_TRUE(pic.ok());
    const Rgb corner = pic.At(1265, 12), move = pic.At(150, 360 - 171), save = pic.At(255, 12);
    const Rgb white{255, 255, 255}, light{235, 235, 235};
    const bool levels[2] = {fs::exists(data / "levels" / "first.lvl"), fs::exists(data / "levels" / "second.lvl")};
    if (run.playing) {
      EXPECT_TRUE(corner.r > 200 && corner.g < 170) << "STOP: " << corner.r << "," << corner.g << "," << corner.b;
      EXPECT_FALSE(Near(move, white, 40)) << "MOVE is hidden in play";
      EXPECT_FALSE(Near(save, light, 40)) << "SAVE is hidden in play";
      EXPECT_TRUE(levels[0] && levels[1]);
    } else {
      EXPECT_TRUE(corner.g > 200 && corner.r < 160) << "PLAY: " << corner.r << "," << corner.g << "," << corner.b;
      EXPECT_TRUE(Near(move, white, 12)) << "MOVE: " << move.r << "," << move.g << "," << move.b;
      EXPECT_TRUE(Near(save, light, 20)) << "SAVE: " << save.r << "," << save.g << "," << save.b;
      EXPECT_FALSE(levels[0]) << "the loaded level was deleted";
      EXPECT_TRUE(levels[1]);
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
