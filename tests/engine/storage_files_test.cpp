#include "engine/core/Engine.h"
#include "engine/storage/StorageSystem.h"
#include "storage_fixture.h"

using namespace eng;

TEST_F(StorageTest, CorruptFilesAreKeptAsideAndDefaultsUsed) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  struct Case { const char* what; std::string bytes; };
  const Case cases[] = {
      {"empty", ""},
      {"truncated", R"({"coins": 12, "TypePl": [0, 1)"},
      {"not JSON", "coins=12\n"},
      {"binary", std::string("\0\xff\x13{", 4)},
      {"top level not an object", "[1,2,3]"},
      {"nested too deep", "{\"a\":" + deep + "}"},
      {"bad UTF-8", "{\"name\":\"\xc3\x28\"}"},
  };
  for (const char* file : {"prefs.json", "save.json"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(file) + ": " + c.what);
      for (auto& f : FilesStartingWith(file)) std::filesystem::remove(dir / f);
      log.clear();
      WriteRaw(file, c.bytes);
      Restart();
      bool prefs = std::string(file) == "prefs.json";
      EXPECT_EQ(prefs ? Prefs::GetInt("coins", 5) : SaveFile::Load("coins", 5), 5);
      // The bad file sits beside under a new name, byte for byte, and the log says so once.
      auto aside = FilesStartingWith(std::string(file) + ".corrupt-");
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(ReadRaw(dir / aside[0]), c.bytes);
      EXPECT_EQ(LogLinesContaining(aside[0]), 1);
      EXPECT_EQ(log.size(), 1u);
      // Saving again makes a good file; the kept one is untouched.
      if (prefs) {
        Prefs::SetInt("coins", 9);
        ASSERT_TRUE(Prefs::Save());
      } else {
        SaveFile::Save("coins", 9);
      }
      Restart();
      EXPECT_EQ(prefs ? Prefs::GetInt("coins", 5) : SaveFile::Load("coins", 5), 9);
      EXPECT_EQ(ReadRaw(dir / aside[0]), c.bytes);
    }
  }
}

TEST_F(StorageTest, InterruptedWriteLeavesTheOldFileWhole) {
  Prefs::SetInt("coins", 100);
  ASSERT_TRUE(Prefs::Save());
  const std::string before = ReadRaw(dir / "prefs.json");
  using At = WriteCrash::At;
  const WriteCrash crashes[] = {
      {At::AfterBytes, 0},   // temp file created, nothing written
      {At::AfterBytes, 7},   // half a file in the temp
      {At::BeforeFsync, 0},  // all written, not synced
      {At::BeforeRename, 0}, // synced, not yet renamed
  };
  for (const WriteCrash& crash : crashes) {
    SCOPED_TRACE(static_cast<int>(crash.at) * 1000 + static_cast<int>(crash.bytes));
    Prefs::SetInt("coins", 200);
    SimulateWriteCrashForTests(crash);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadRaw(dir / "prefs.json"), before);
    Restart();  // the game starts again after the crash
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_TRUE(FilesStartingWith("prefs.json.corrupt").empty());
  }
  // The next save goes through over the stale temp file, and no temp is left.
  Prefs::SetInt("coins", 300);
  ASSERT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 300);
  EXPECT_FALSE(std::filesystem::exists(AtomicTempPath(dir / "prefs.json")));
  // A write that fails for real (folder gone) reports it and keeps nothing half-made.
  EXPECT_FALSE(AtomicWrite(dir / "no-such" / "f", "x"));
  EXPECT_GE(LogLinesContaining("failed at open"), 1);
}

TEST(StorageNames, IsSafeFileName) {
  struct Case { std::string name; bool safe; };
  const Case cases[] = {
      {"level1", true},
      {"my level (2).lvl", true},
      {"Niveau été", true},      // UTF-8 is fine
      {"", false},
      {".", false},
      {"..", false},
      {".hidden", false},        // also our temp files
      {"a/b", false},
      {"../prefs.json", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {"tab\there", false},
      {"new\nline", false},
      {std::string("nul\0x", 5), false},
      {"del\x7f", false},
      {std::string(200, 'a'), true},
      {std::string(201, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
}

TEST_F(StorageTest, DataFilesInASubfolder) {
  // First use creates the empty folder.
  EXPECT_TRUE(DataFiles::List("levels").empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "levels"));
  const std::string bytes("\0\x01\xff record", 10);
  ASSERT_TRUE(DataFiles::Write("levels", "b.lvl", bytes));
  ASSERT_TRUE(DataFiles::Write("levels", "a.lvl", "old"));
  ASSERT_TRUE(DataFiles::Write("levels", "a.lvl", "new"));  // replaces
  EXPECT_EQ(DataFiles::List("levels"), (std::vector<std::string>{"a.lvl", "b.lvl"}));
  EXPECT_EQ(DataFiles::Read("levels", "b.lvl").value_or(""), bytes);
  EXPECT_EQ(DataFiles::Read("levels", "a.lvl").value_or(""), "new");
  EXPECT_EQ(DataFiles::FullPath("levels", "a.lvl"), (dir / "levels" / "a.lvl").string());
  // A missing file reads as nothing and creates nothing.
  EXPECT_FALSE(DataFiles::Read("levels", "none.lvl"));
  EXPECT_FALSE(DataFiles::Exists("levels", "none.lvl"));
  // Unsafe names are refused before any path is built.
  EXPECT_FALSE(DataFiles::Write("levels", "../prefs.json", "x"));
  EXPECT_FALSE(DataFiles::Read("..", "prefs.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
  // A stale temp file is not listed as a level.
  WriteRaw("levels/.c.lvl.tmp", "half");
  EXPECT_EQ(DataFiles::List("levels").size(), 2u);
  EXPECT_TRUE(DataFiles::Delete("levels", "a.lvl"));
  EXPECT_FALSE(DataFiles::Delete("levels", "a.lvl"));
  EXPECT_EQ(DataFiles::List("levels"), std::vector<std::string>{"b.lvl"});
}

TEST_F(StorageTest, EngineSavesPrefsPeriodicallyAndAtShutdown) {
  {
    Engine engine;
    Prefs::SetInt("coins", 1);
    engine.Frame(0.5f);
    EXPECT_TRUE(Prefs::Dirty());  // not yet: at most once a second
    engine.Frame(0.6f);
    EXPECT_FALSE(Prefs::Dirty());
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    Prefs::SetInt("coins", 2);
  }  // the engine goes: pending changes are written
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
}
