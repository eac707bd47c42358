#include <cmath>
#include <limits>

#include "storage_fixture.h"

using namespace eng;

TEST_F(StorageTest, PrefsSurviveRestart) {
  Prefs::SetInt("coins", 1234);
  Prefs::SetFloat("VolumeMusic", 0.1f);
  Prefs::SetString("name", "Zoé \"quoted\"\n");
  Prefs::SetInt("gone", 5);
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins", 0), 1234);
  EXPECT_EQ(Prefs::GetFloat("VolumeMusic", 0), 0.1f);  // exact float round trip
  EXPECT_EQ(Prefs::GetString("name"), "Zoé \"quoted\"\n");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
  // Extremes of the types come back whole.
  Prefs::SetInt("min", std::numeric_limits<int>::min());
  Prefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  Prefs::SetFloat("whole", 2.f);  // stays a float on disk ("2.0"), not an int
  Prefs::SetFloat("nan", std::nanf(""));  // refused: JSON has no NaN
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Prefs::GetFloat("whole", -1), 2.f);
  EXPECT_FALSE(Prefs::HasKey("nan"));
  // A change not saved is gone after a crash; DeleteAll saved empties the store.
  Prefs::SetInt("coins", 1);
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 1234);
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(StorageTest, PrefsWrongTypeReadsDefaultAndKeepsTheValue) {
  WriteRaw("prefs.json",
           R"({"i":"text","f":3,"s":5,"big":4000000000,"fbig":1e300,"ok":2,"arr":[1]})");
  // key, what the game asks for
  EXPECT_EQ(Prefs::GetInt("i", -1), -1);          // string where an int is wanted
  EXPECT_EQ(Prefs::GetFloat("f", -1), -1);        // int where a float is wanted
  EXPECT_EQ(Prefs::GetString("s", "d"), "d");     // int where a string is wanted
  EXPECT_EQ(Prefs::GetInt("big", -1), -1);        // out of int range
  EXPECT_EQ(Prefs::GetFloat("fbig", -1), -1);     // out of float range
  EXPECT_EQ(Prefs::GetInt("arr", -1), -1);        // array
  EXPECT_EQ(Prefs::GetInt("ok", -1), 2);          // the rest of the file still reads
  EXPECT_EQ(Prefs::GetInt("i", -1), -1);
  EXPECT_EQ(LogLinesContaining("'i'"), 1);  // one line per key, not per read
  EXPECT_TRUE(FilesStartingWith("prefs.json.corrupt").empty());
  // Saving another key keeps the odd values in the file for a later version to read.
  Prefs::SetInt("other", 1);
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetString("i", ""), "text");
}

TEST_F(StorageTest, UnwritableFolderRunsInMemoryAndSaysSoOnce) {
  WriteRaw("plain-file", "x");
  UseFolder(dir / "plain-file" / "stickduel");  // parent is a regular file: even root fails
  EXPECT_TRUE(DataFolder::InMemory());
  Prefs::SetInt("coins", 3);
  EXPECT_FALSE(Prefs::Save());
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  SaveFile::SaveIntArray("TypePl", {0, 1, -1, -1});
  EXPECT_EQ(SaveFile::LoadIntArray("TypePl", {}), (std::vector<int>{0, 1, -1, -1}));
  EXPECT_TRUE(DataFiles::Write("levels", "a.lvl", "bytes"));
  EXPECT_EQ(DataFiles::Read("levels", "a.lvl").value_or(""), "bytes");
  Prefs::SetInt("coins", 4);
  Prefs::Save();
  EXPECT_EQ(LogLinesContaining("running in memory"), 1);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(ReadRaw(dir / "plain-file"), "x");
}

TEST_F(StorageTest, DataFolderFromEnvironment) {
  auto keep = [](const char* n) { const char* v = getenv(n); return v ? std::optional<std::string>(v) : std::nullopt; };
  auto put = [](const char* n, std::optional<std::string> v) { v ? setenv(n, v->c_str(), 1) : unsetenv(n); };
  auto data = keep("STICKDUEL_DATA_DIR"), xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
  // Order: the game's own variable, then XDG, then the home folder.
  setenv("STICKDUEL_DATA_DIR", "/d", 1);
  setenv("XDG_DATA_HOME", "/x", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(DataFolder::FromEnvironment(), "/d");
  unsetenv("STICKDUEL_DATA_DIR");
  EXPECT_EQ(DataFolder::FromEnvironment(), "/x/stickduel");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DataFolder::FromEnvironment(), "/h/.local/share/stickduel");
  // The folder is created on first use.
  setenv("STICKDUEL_DATA_DIR", (dir / "made" / "here").c_str(), 1);
  DataFolder::ClearOverride();
  Restart();
  Prefs::SetInt("x", 1);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_TRUE(std::filesystem::exists(dir / "made" / "here" / "prefs.json"));
  put("STICKDUEL_DATA_DIR", data);
  put("XDG_DATA_HOME", xdg);
  put("HOME", home);
}
