// The real binary under Xvfb: the shop sells the second menu background for 500 coins, and a
// restart on the same folder shows it still bought and selected, with the coins 500 lower.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "window/StickduelRun.h"

namespace fs = std::filesystem;
using namespace window_test;

namespace {

// A patch of the main page with no control over it (canvas 0, 180 on a 640 x 360 window).
Rgb Backdrop(const Shot& s) { return s.At(s.w() / 2, s.h() / 2 - 90); }

}  // namespace

TEST(WindowShop, BuysTheSecondBackgroundThatARestartKeeps) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  ASSERT_TRUE(fs::exists(StickduelBinary())) << "stickduel not built";
  FolderRun r{fs::temp_directory_path() / ("stickduel_shop_" + std::to_string(getpid()))};
  fs::remove_all(r.dir);
  fs::create_directories(r.dir / "data");
  std::ofstream(r.dir / "data" / "prefs.json") << R"({"coins": 800})";

  Shot before(r.Run("before", "", 100));
  ASSERT_TRUE(before.ok());
  // Open the shop, its backgrounds page, buy the second one, a second tap (bought once), close.
  Shot bought(r.Run("bought",
                    "40 ShopButton\n90 ShopBackgroundsTab\n120 SecondBackgroundButton\n"
                    "130 SecondBackgroundButton\n150 ShopCloseButton\n",
                    220));
  ASSERT_TRUE(bought.ok());
  nlohmann::json prefs = r.Read("prefs.json"), save = r.Read("save.json");
  ASSERT_TRUE(prefs.is_object() && save.is_object());
  EXPECT_EQ(prefs["coins"], 300);
  EXPECT_EQ(save["shopBackground"], 1);
  ASSERT_TRUE(save["shopBackgrounds"].is_array());
  EXPECT_EQ(save["shopBackgrounds"][1], true);

  // A restart on the same folder: the page shows the second background, nothing more is charged.
  Shot again(r.Run("again", "", 100));
  ASSERT_TRUE(again.ok());
  EXPECT_FALSE(Near(Backdrop(before), Backdrop(again), 30)) << "another background";
  EXPECT_TRUE(Near(Backdrop(bought), Backdrop(again), 10));
  EXPECT_TRUE(Near(Backdrop(again), Rgb{115, 41, 77}, 30));
  prefs = r.Read("prefs.json");
  save = r.Read("save.json");
  EXPECT_EQ(prefs["coins"], 300);
  EXPECT_EQ(save["shopBackground"], 1);
  fs::remove_all(r.dir);
}
