#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/storage/JsonStore.h"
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
      // The parser stops at a NUL; what follows must not be dropped unseen.
      {"bytes after a NUL", std::string("{\"coins\":7}\0{\"coins\":999999}", 29)},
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
  EXPECT_TRUE(FilesStartingWith(".prefs.json").empty());
  // A write that fails for real (folder gone) reports it and keeps nothing half-made.
  EXPECT_FALSE(AtomicWrite(dir / "no-such" / "f", "x"));
  EXPECT_GE(LogLinesContaining("failed at open"), 1);
  EXPECT_EQ(LogLinesContaining("previous file is kept"), 0);
}

TEST_F(StorageTest, NothingThatIsNotARegularFileIsReadOrBlocksAWrite) {
  namespace fs = std::filesystem;
  // What may sit under a data file's name: each reads as the defaults at once, is kept aside
  // with a log line, and the next save makes a regular file.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& f : FilesStartingWith("prefs.json")) fs::remove_all(dir / f);
    log.clear();
    c.make(dir / "prefs.json");
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins", 5), 5);
    EXPECT_EQ(LogLinesContaining("not a regular file"), 1);
    EXPECT_EQ(FilesStartingWith("prefs.json.corrupt-").size(), 1u);
    Prefs::SetInt("coins", 9);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "prefs.json")));
  }
  // A FIFO under the temp or probe name of this process is no trap either.
  ASSERT_EQ(mkfifo(AtomicTempPath(dir / "prefs.json").c_str(), 0644), 0);
  Prefs::SetInt("coins", 10);
  EXPECT_TRUE(Prefs::Save());
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 10);
  ASSERT_EQ(mkfifo((dir / ("sub/.write-probe-" + std::to_string(getpid()))).c_str(), 0644), -1);
  fs::create_directory(dir / "sub");
  ASSERT_EQ(mkfifo((dir / ("sub/.write-probe-" + std::to_string(getpid()))).c_str(), 0644), 0);
  UseFolder(dir / "sub");
  EXPECT_FALSE(DataFolder::InMemory());
}

TEST_F(StorageTest, TwoGamesOnOneFolderNeverFailEachOthersWrites) {
  // Two processes save the same file over and over: every write goes through and the file
  // always holds one of them whole.
  constexpr int kWrites = 300;
  pid_t kids[2];
  for (int k = 0; k < 2; ++k) {
    kids[k] = fork();
    ASSERT_GE(kids[k], 0);
    if (kids[k] == 0) {
      int failed = 0;
      for (int i = 0; i < kWrites; ++i)
        failed += !AtomicWrite(dir / "prefs.json", "{\"writer\":" + std::to_string(k) + ",\"i\":" + std::to_string(i) + "}\n");
      _exit(failed > 100 ? 100 : failed);
    }
  }
  for (pid_t kid : kids) {
    int status = 0;
    ASSERT_EQ(waitpid(kid, &status, 0), kid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes";
  }
  auto parsed = JsonStore::Parse(ReadRaw(dir / "prefs.json"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)["i"], kWrites - 1);
  EXPECT_TRUE(FilesStartingWith(".prefs.json").empty());
}

TEST_F(StorageTest, TempFilesOfWritersThatDiedAreSweptAway) {
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  const std::string deadTemp = ".prefs.json." + std::to_string(dead) + ".tmp";
  const std::string liveTemp = ".prefs.json." + std::to_string(getppid()) + ".tmp";  // a process that runs
  WriteRaw(deadTemp, "{\"half");
  WriteRaw(liveTemp, "{\"half");
  WriteRaw(".notes.tmp", "not ours");
  Prefs::SetInt("coins", 1);
  ASSERT_TRUE(Prefs::Save());
  EXPECT_FALSE(std::filesystem::exists(dir / deadTemp));
  EXPECT_TRUE(std::filesystem::exists(dir / liveTemp));
  EXPECT_TRUE(std::filesystem::exists(dir / ".notes.tmp"));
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
