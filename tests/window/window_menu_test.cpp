// The real binary under Xvfb on an empty data folder, as a new player: the window opens on the
// menu; mode 1, Go, the match, home, the menu again; a second run finds the stored choices.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "window/StickduelRun.h"

namespace fs = std::filesystem;
using namespace window_test;

namespace {

constexpr int kW = 640, kH = 360;


// Canvas units (1280x720, centre origin, y up) to the picture.
Rgb AtCanvas(const Shot& s, float x, float y) {
  return s.At(static_cast<int>(kW / 2.f + x * kW / 1280.f), static_cast<int>(kH / 2.f - y * kH / 720.f));
}

// Some pixel of a canvas rectangle is near `want`.
bool AnyNear(const Shot& s, float x0, float y0, float x1, float y1, Rgb want, int tol = 30) {
  for (float y = y0; y <= y1; y += 2)
    for (float x = x0; x <= x1; x += 2)
      if (Near(AtCanvas(s, x, y), want, tol)) return true;
  return false;
}

const Rgb kModeButton{242, 140, 38};
const Rgb kPoolOut{230, 51, 51};

bool ShowsMainPage(const Shot& s) {
  // The one-player button and the lock over the three-fighter one, above their captions.
  return Near(AtCanvas(s, -200, 136), kModeButton, 12) && !Near(AtCanvas(s, 400, 136), kModeButton, 40);
}

}  // namespace

TEST(WindowMenu, OpensOnTheMenuPlaysAMatchAndComesBack) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  ASSERT_TRUE(fs::exists(StickduelBinary())) << "stickduel not built";
  FolderRun r{fs::temp_directory_path() / ("stickduel_menu_" + std::to_string(getpid()))};
  fs::remove_all(r.dir);
  fs::create_directories(r.dir);

  {
    Shot menu(r.Run("menu", "", 40));
    ASSERT_TRUE(menu.ok());
    EXPECT_TRUE(ShowsMainPage(menu));
  }
  // Mode 1; the right place a bot of level 3; arena 22 out of the random pool; Go.
  const std::string toMatch =
      "40 Mode1Button\n"
      "80 RightTypeDropdown\n"
      "95 Item 4: Bot 3\n"
      "110 ArenaForwardArrow\n"
      "130 ArenaPoolButton\n"
      "160 GoButton\n";
  {
    Shot match(r.Run("match", toMatch, 330));
    ASSERT_TRUE(match.ok());
    EXPECT_FALSE(ShowsMainPage(match));
    // The match's pause button in the top right corner.
    EXPECT_TRUE(AnyNear(match, 560, 290, 620, 340, Rgb{255, 255, 255}, 60)) << "no pause button";
  }
  {
    // The second run starts from the stored choices: straight to Go, then home.
    Shot back(r.Run("home", "40 Mode1Button\n100 GoButton\n280 Pause\n300 Home\n", 400));
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(ShowsMainPage(back)) << "home leads back to the menu";
  }
  nlohmann::json save = r.Read("save.json"), prefs = r.Read("prefs.json");
  ASSERT_TRUE(save.is_object() && prefs.is_object());
  EXPECT_EQ(save["TypePl"], nlohmann::json({0, 3, -1, -1}));
  EXPECT_EQ(save["TeamPl"], nlohmann::json({0, 1, 2, 3}));
  ASSERT_TRUE(save["mapRand"].is_array());
  EXPECT_EQ(save["mapRand"].size(), 41u);
  EXPECT_EQ(save["mapRand"][21], false) << "arena 22 is pool flag 21";
  EXPECT_EQ(prefs["Mode"], 1);

  // A second run on that folder: the page shows bot 3 on the right and arena 22 out of the pool
  // (the arena itself is not kept).
  Shot again(r.Run("again", "40 Mode1Button\n80 ArenaForwardArrow\n", 130));
  ASSERT_TRUE(again.ok());
  EXPECT_TRUE(AnyNear(again, -70, -105, -30, -75, kPoolOut, 25)) << "the pool mark of arena 22";
  fs::remove_all(r.dir / "data");
  Shot fresh(r.Run("fresh", "40 Mode1Button\n80 ArenaForwardArrow\n", 130));
  ASSERT_TRUE(fresh.ok());
  EXPECT_FALSE(AnyNear(fresh, -70, -105, -30, -75, kPoolOut, 25)) << "a new player's pool holds every arena";
  // The right dropdown's caption differs from a new player's "Bot 1".
  int differ = 0;
  for (float y = 185; y <= 215; y += 2)
    for (float x = 290; x <= 500; x += 2)
      if (!Near(AtCanvas(again, x, y), AtCanvas(fresh, x, y), 20)) ++differ;
  EXPECT_GT(differ, 3) << "the stored place type is shown";
  fs::remove_all(r.dir);
}
