#include "storage_fixture.h"

using namespace eng;

TEST_F(StorageTest, SaveFileSurvivesRestartWithoutExplicitSave) {
  SaveFile::SaveIntArray("TypePl", {0, 1, -1, -1});
  SaveFile::SaveBoolArray("owned", {true, false, true});
  SaveFile::SaveIntArray("empty", {});
  SaveFile::Save("best", 42);
  SaveFile::Save("ratio", 0.75f);
  SaveFile::Save("flag", true);
  SaveFile::Save("level", "tower 3");  // a literal stays a string, not a bool
  SaveFile::Save("tmp", 1);
  SaveFile::Delete("tmp");
  Restart();  // every change is already on disk
  EXPECT_EQ(SaveFile::LoadIntArray("TypePl", {}), (std::vector<int>{0, 1, -1, -1}));
  EXPECT_EQ(SaveFile::LoadBoolArray("owned", {}), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(SaveFile::LoadIntArray("empty", {9}), std::vector<int>{});
  EXPECT_EQ(SaveFile::Load("best", 0), 42);
  EXPECT_EQ(SaveFile::Load("ratio", 0.f), 0.75f);
  EXPECT_TRUE(SaveFile::Load("flag", false));
  EXPECT_EQ(SaveFile::Load<std::string>("level", ""), "tower 3");
  EXPECT_TRUE(SaveFile::Exists("best"));
  EXPECT_FALSE(SaveFile::Exists("tmp"));
  SaveFile::DeleteAll();
  Restart();
  EXPECT_FALSE(SaveFile::Exists("best"));
}

TEST_F(StorageTest, SaveFileArraysOfWrongShapeReadAsDefault) {
  WriteRaw("save.json", R"({"four":[0,1,2,3],"three":[0,1,2],"mixed":[0,true],"bools":[true,1],
    "notArray":5,"floats":[0.5,1.5],"nested":[[1]],"b":1,"str":"x","f":2})");
  const std::vector<int> def{7, 7, 7, 7};
  // key, asked length, expected
  struct Case { const char* key; std::optional<size_t> length; std::vector<int> want; };
  const Case cases[] = {
      {"four", 4, {0, 1, 2, 3}},     // right length
      {"three", 4, def},             // too short for the asked length
      {"three", std::nullopt, {0, 1, 2}},  // no length asked: any length
      {"mixed", std::nullopt, def},  // a bool among ints
      {"notArray", std::nullopt, def},
      {"floats", std::nullopt, def},
      {"nested", std::nullopt, def},
      {"missing", 4, def},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveFile::LoadIntArray(c.key, def, c.length), c.want) << c.key;
  EXPECT_EQ(SaveFile::LoadBoolArray("bools", {false}), std::vector<bool>{false});  // an int among bools
  EXPECT_EQ(SaveFile::LoadBoolArray("four", {false}), std::vector<bool>{false});   // ints are not bools
  EXPECT_EQ(SaveFile::Load("b", false), false);     // 1 is not a bool
  EXPECT_EQ(SaveFile::Load("str", 3), 3);
  EXPECT_EQ(SaveFile::Load("f", 1.f), 1.f);         // int where a float is wanted
  EXPECT_TRUE(FilesStartingWith("save.json.corrupt").empty());
}
