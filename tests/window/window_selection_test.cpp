// The real binary under Xvfb on a data folder with coins: the right place buys a weapon and
// chooses it, the figure holds it; a restart on the same folder still owns it and has chosen it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "window/StickduelRun.h"

namespace fs = std::filesystem;
using namespace window_test;

namespace {

constexpr int kW = 640, kH = 360;


// Pixels that differ between two pictures in the right figure's box (canvas 530..640, -70..150).
int FigureChanges(const Shot& a, const Shot& b) {
  int n = 0;
  for (int y = kH / 2 - 75; y <= kH / 2 + 35; ++y)
    for (int x = kW / 2 + 265; x < kW; ++x) {
      Rgb p = a.At(x, y), q = b.At(x, y);
      if (!Near(p, q, 20)) ++n;
    }
  return n;
}

}  // namespace

TEST(WindowSelection, BuysAndChoosesAWeaponThatARestartKeeps) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run not installed";
  ASSERT_TRUE(fs::exists(StickduelBinary())) << "stickduel not built";
  FolderRun r{fs::temp_directory_path() / ("stickduel_select_" + std::to_string(getpid()))};
  fs::remove_all(r.dir);
  fs::create_directories(r.dir / "data");
  std::ofstream(r.dir / "data" / "prefs.json") << R"({"coins": 1000})";

  // The page as a new player sees it: the right place holds the random weapon's picture.
  Shot before(r.Run("before", "40 Mode1Button\n", 100));
  ASSERT_TRUE(before.ok());
  // Weapon 6 is locked for a new player: the first tap buys it, the second chooses it (the run
  // ends on the page, so only the purchase is stored).
  Shot after(r.Run("after", "40 Mode1Button\n90 WeaponButton2\n130 ItemR6\n160 ItemR6\n", 200));
  ASSERT_TRUE(after.ok());
  EXPECT_GT(FigureChanges(before, after), 30) << "the figure holds another weapon";
  nlohmann::json prefs = r.Read("prefs.json"), save = r.Read("save.json");
  ASSERT_TRUE(prefs.is_object() && save.is_object());
  EXPECT_EQ(prefs["coins"], 850);
  ASSERT_TRUE(save["weaponLocks"].is_array());
  EXPECT_EQ(save["weaponLocks"][5], true);

  // A restart on the same folder: still owned (one tap chooses it, no charge), and Go stores
  // the choice as the match starts.
  Shot again(r.Run("again", "40 Mode1Button\n90 WeaponButton2\n130 ItemR6\n170 GoButton\n", 230));
  ASSERT_TRUE(again.ok());
  prefs = r.Read("prefs.json");
  save = r.Read("save.json");
  EXPECT_EQ(prefs["coins"], 850);
  EXPECT_EQ(prefs["weaponR"], 6);
  EXPECT_EQ(save["weaponLocks"][5], true);
  Shot page(r.Run("page", "40 Mode1Button\n", 100));
  ASSERT_TRUE(page.ok());
  EXPECT_LT(FigureChanges(after, page), 30) << "the page shows the chosen weapon again";
  fs::remove_all(r.dir);
}
