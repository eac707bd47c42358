#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/combat/WeaponList.h"

using namespace game;

// The table must fit the bot's weapon classes: ranged numbers hold the shooting, throwing and
// power-drawing weapons; close numbers the swung ones.
TEST(WeaponList, NumbersNamesAndClasses) {
  const auto& rows = WeaponList::All();
  ASSERT_EQ(rows.size(), 45u);
  std::set<std::string> prefabs;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
    EXPECT_TRUE(prefabs.insert(rows[i].prefab).second) << rows[i].prefab;
  }
  // Football plays with weapon 11.
  EXPECT_STREQ(WeaponList::ByNumber(11)->prefab, "Boots");
  EXPECT_STREQ(WeaponList::ByNumber(1)->prefab, "Sword");
  EXPECT_TRUE(WeaponList::Built(1));
  const std::set<std::string> swung = {"Sword", "Axe", "Katana", "IceCream", "Boots", "BattleAxe", "Hammer",
                                       "Flail", "Dagger", "CircularSaw", "Spear", "Staff", "Scythe",
                                       "Pickaxe", "Lance"};
  for (int close : {1, 2, 6, 10, 11, 13, 14, 17, 18, 19, 22, 24, 27, 33, 37})
    EXPECT_TRUE(swung.count(WeaponList::ByNumber(close)->prefab)) << close;
  for (int ranged : {3, 4, 5, 7, 8, 9, 12, 15, 16, 20, 21, 23, 25, 26, 28, 29, 30, 31, 32, 34, 35, 36, 38, 39})
    EXPECT_FALSE(swung.count(WeaponList::ByNumber(ranged)->prefab)) << ranged;
  // Out of range: no row, not built.
  EXPECT_EQ(WeaponList::ByNumber(0), nullptr);
  EXPECT_EQ(WeaponList::ByNumber(46), nullptr);
  EXPECT_FALSE(WeaponList::Built(46));
  EXPECT_EQ(WeaponList::Name(0), "Random");
}
