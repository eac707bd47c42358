// The level store on a real folder: names, atomic saves, the listing, and loads that fail
// without touching the file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "LevelFixtures.h"
#include "editor/levelfile/SaveManager.h"
#include "editor/levelfile/SaveSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"

using namespace game;
using namespace leveltest;
namespace fs = std::filesystem;

namespace {
class LevelStore : public LevelFolderTest {
 protected:
  static SaveData Level(const std::vector<TileData>& rows) {
    SaveData d;
    for (const TileData& r : rows) d.tiles.push_back(std::make_shared<TileData>(r));
    return d;
  }
  static std::vector<TileData> Rows(const SaveData& d) {
    std::vector<TileData> out;
    for (const auto& t : d.tiles) out.push_back(*t);
    return out;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Levels(), ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

};
}  // namespace

TEST_F(LevelStore, SavedLevelsLoadBackAndReplaceTheirFile) {
  // An empty level is a valid file holding no row.
  ASSERT_TRUE(SaveSystem::Save("empty", SaveData{}));
  LevelLoad empty = SaveSystem::LoadTile("empty");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.level->tiles.empty());
  // Rows come back in order; a second save under the name replaces the file.
  ASSERT_TRUE(SaveSystem::Save("level", Level({{3, {1, 1}, {0, 0}, 0}})));
  ASSERT_TRUE(SaveSystem::Save("level", Level(ThreeRows())));
  EXPECT_EQ(ReadFile(File("level")), ReadFile(DataDir() / "three-rows.lvl"));
  LevelLoad l = SaveSystem::LoadTile("level");
  ASSERT_TRUE(l);
  EXPECT_TRUE(SameRows(Rows(*l.level), ThreeRows()));
  EXPECT_EQ(SaveSystem::ListLevels(), (std::vector<std::string>{"empty", "level"}));
  // The current record is what a plain save writes.
  SaveData::SetCurrent(Level({{2, {1, 2}, {3, 4}, 5}}));
  ASSERT_TRUE(SaveSystem::Save("current"));
  EXPECT_EQ(SaveSystem::LoadTile("current").level->tiles.at(0)->id, 2);
  SaveData::SetCurrent(SaveData{});
  EXPECT_TRUE(log.empty());
}

TEST_F(LevelStore, RefusedNamesWriteNothingAndLoadNothing) {
  const std::vector<std::string> refused{"",      ".",      "..",          "../prefs", "a/b",  "a\\b",
                                         ".hidden", "tab\tname", std::string(1, '\x7f'), std::string(197, 'n')};
  for (const std::string& name : refused) {
    log.clear();
    EXPECT_FALSE(SaveSystem::IsLevelName(name)) << name;
    EXPECT_FALSE(SaveSystem::Save(name, Level(ThreeRows()))) << name;
    LevelLoad l = SaveSystem::LoadTile(name);
    EXPECT_FALSE(l) << name;
    EXPECT_EQ(l.status, LevelLoad::Status::kRefusedName) << name;
    EXPECT_FALSE(log.empty()) << name;
  }
  EXPECT_FALSE(fs::exists(Levels()) && !Entries().empty());
  // A name of 196 bytes is the longest that stays a file name with the extension.
  EXPECT_TRUE(SaveSystem::Save(std::string(196, 'n'), SaveData{}));
  EXPECT_TRUE(SaveSystem::IsLevelName("my level (2) é"));
}

TEST_F(LevelStore, ACrashDuringASaveKeepsTheOldFile) {
  ASSERT_TRUE(SaveSystem::Save("level", Level(ThreeRows())));
  const std::string before = ReadFile(File("level"));
  using At = eng::WriteCrash::At;
  for (eng::WriteCrash crash : {eng::WriteCrash{At::AfterBytes, 0}, eng::WriteCrash{At::AfterBytes, 40},
                                eng::WriteCrash{At::BeforeFsync, 0}, eng::WriteCrash{At::BeforeRename, 0}}) {
    eng::SimulateWriteCrashForTests(crash);
    EXPECT_FALSE(SaveSystem::Save("level", Level({{1, {1, 1}, {9, 9}, 0}})));
    EXPECT_EQ(ReadFile(File("level")), before);
    // The game starts again: the level reads whole and the temporary is not listed.
    LevelLoad l = SaveSystem::LoadTile("level");
    ASSERT_TRUE(l);
    EXPECT_TRUE(SameRows(Rows(*l.level), ThreeRows()));
    EXPECT_EQ(SaveSystem::ListLevels(), std::vector<std::string>{"level"});
  }
}

TEST_F(LevelStore, TheListingHoldsLevelFilesOnlyInByteOrder) {
  const std::string bytes = ReadFile(DataDir() / "three-rows.lvl");
  for (const char* f : {"b.lvl", "a.lvl", ".c.lvl.tmp", "x.txt", "B.lvl", ".lvl", "lvl"}) Put(f, bytes);
  fs::create_directories(Levels() / "d.lvl");
  EXPECT_EQ(SaveSystem::ListLevels(), (std::vector<std::string>{"B", "a", "b"}));
  SaveManager m;
  m.GetLoadFiles();
  EXPECT_EQ(m.saveFiles, (std::vector<std::string>{File("B").string(), File("a").string(), File("b").string()}));
}

TEST_F(LevelStore, AFirstListingMakesAnEmptyFolder) {
  SaveManager m;
  m.GetLoadFiles();
  EXPECT_TRUE(m.saveFiles.empty());
  EXPECT_TRUE(fs::is_directory(Levels()));
}

TEST_F(LevelStore, FailedLoadsSayWhyAndLeaveTheFolderAsItWas) {
  // Missing: one error line with the path; no folder made.
  LevelLoad missing = SaveSystem::LoadTile("nothing");
  EXPECT_EQ(missing.status, LevelLoad::Status::kMissing);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(File("nothing").string()), std::string::npos) << log[0];
  EXPECT_FALSE(fs::exists(Levels()));
  // Malformed: reason and offset in the log; the file and the folder are untouched.
  std::string bytes = ReadFile(DataDir() / "three-rows.lvl");
  bytes.resize(bytes.size() / 2);
  Put("half.lvl", bytes);
  log.clear();
  LevelLoad half = SaveSystem::LoadTile("half");
  EXPECT_EQ(half.status, LevelLoad::Status::kMalformed);
  EXPECT_FALSE(half);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(File("half").string() + " is not a level: a string longer than the file at offset "),
            std::string::npos)
      << log[0];
  EXPECT_EQ(ReadFile(File("half")), bytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{"half.lvl"});
  // Not a regular file: no level, no throw.
  fs::create_directories(Levels() / "dir.lvl");
  EXPECT_FALSE(SaveSystem::LoadTile("dir"));
}
