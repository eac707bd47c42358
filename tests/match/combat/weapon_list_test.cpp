#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/combat/WeaponList.h"

using namespace game;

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
  // Every weapon a bot can hold has one way of fighting: from afar or up close, never both; the
  // grabbing and riding weapons (41..45) have none.
  for (const WeaponInfo& row : rows) {
    const AiWeaponClass& c = row.botClass;
    EXPECT_FALSE(c.Range && c.Close) << row.prefab;
    EXPECT_EQ(c.Range || c.Close, row.number <= 40) << row.prefab;
    if (!c.Range && !c.Close) {
      EXPECT_FALSE(c.Escape) << row.prefab;
    }
  }
  // Out of range: no row, not built.
  EXPECT_EQ(WeaponList::ByNumber(0), nullptr);
  EXPECT_EQ(WeaponList::ByNumber(46), nullptr);
  EXPECT_FALSE(WeaponList::Built(46));
  EXPECT_EQ(WeaponList::Name(0), "Random");
}
