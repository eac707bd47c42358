#include <gtest/gtest.h>

#include "match/tower/LevelData.h"

using namespace game;

TEST(TowerRecord, DecodesTableOfRecords) {
  struct Case {
    const char* record;
    const char* colour;
    int hand, second, foot, accessory;
    float size;
    int botLevel, map;
    const char* name;
  };
  const Case cases[] = {
      // hand digits 0,0: no weapon; size n: 1
      {"0123456789A-00-00-00-01-1-n-0-05First", "0123456789A", 0, 0, 0, 1, 1.f, 0, 5, "First"},
      // 0,7: weapon 7; o: 1.25
      {"eeeeeeeeeee-07-12-03-15-1-o-2-40Big one", "eeeeeeeeeee", 7, 12, 3, 15, 1.25f, 2, 40, "Big one"},
      // 7,0: weapon 70; a letter outside the table: size 0
      {"FFFFFFFFFFF-70-00-00-01-1-x-1-00", "FFFFFFFFFFF", 70, 0, 0, 1, 0.f, 1, 0, ""},
      // any non-digit counts 0 in a number; the separators are never read
      {"abcdefABCDE#a5#5b#  #9z#?#H#q#x3Q", "abcdefABCDE", 5, 50, 0, 90, 2.f, 0, 3, "Q"},
      // every size letter of the table
      {"00000000000-01-00-00-00-0-M-9-41M", "00000000000", 1, 0, 0, 0, 3.f, 9, 41, "M"},
      {"00000000000-01-00-00-00-0-g-0-00g", "00000000000", 1, 0, 0, 0, 0.75f, 0, 0, "g"},
      {"00000000000-01-00-00-00-0-h-0-00h", "00000000000", 1, 0, 0, 0, 1.5f, 0, 0, "h"},
      {"00000000000-01-00-00-00-0-l-0-00l", "00000000000", 1, 0, 0, 0, 0.5f, 0, 0, "l"},
      {"00000000000-01-00-00-00-0-m-0-00m", "00000000000", 1, 0, 0, 0, 2.5f, 0, 0, "m"},
      // upper and lower case differ: N is not n
      {"00000000000-01-00-00-00-0-N-0-00N", "00000000000", 1, 0, 0, 0, 0.f, 0, 0, "N"},
      // a record cut short reads what is missing as absent, without crashing
      {"12345-9", "12345-9", 0, 0, 0, 0, 0.f, 0, 0, ""},
      {"", "", 0, 0, 0, 0, 0.f, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    LevelRecord r = DecodeLevelRecord(c.record);
    EXPECT_EQ(r.colour, c.colour);
    EXPECT_EQ(r.weaponHand, c.hand);
    EXPECT_EQ(r.weaponSecond, c.second);
    EXPECT_EQ(r.weaponFoot, c.foot);
    EXPECT_EQ(r.accessory, c.accessory);
    EXPECT_FLOAT_EQ(r.size, c.size);
    EXPECT_EQ(r.botLevel, c.botLevel);
    EXPECT_EQ(r.map, c.map);
    EXPECT_EQ(r.name, c.name);
  }
}

TEST(TowerRecord, TowerListHoldsEveryStageWithPlayableOpponents) {
  const LevelData& tower = TowerLevels();
  ASSERT_GE(tower.levels.size(), 205u);
  for (size_t b = 0; b < tower.levels.size(); ++b) {
    SCOPED_TRACE(tower.levels[b]);
    LevelRecord r = DecodeLevelRecord(tower.levels[b]);
    // every opponent holds a real weapon and has a visible size
    EXPECT_GE(r.weaponHand, 1);
    EXPECT_LE(r.weaponHand, 45);
    EXPECT_LE(r.weaponSecond, 45);
    EXPECT_LE(r.weaponFoot, 45);
    EXPECT_GT(r.size, 0.f);
    EXPECT_EQ(r.colour.size(), 11u);
  }
  // the last stage of a group is the bigger opponent
  EXPECT_GT(DecodeLevelRecord(tower.levels[4]).size, DecodeLevelRecord(tower.levels[3]).size);
}
