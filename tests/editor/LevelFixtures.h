#pragma once
// The level fixtures of tests/editor/data: their bytes, and the commented hex they were built
// from, entry by entry, so a test can find a field by its comment and patch it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/SaveData.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "support/DataFolderTest.h"

namespace leveltest {

// __FILE__ may be relative to the test build folder, where ctest runs the tests.
inline std::filesystem::path DataDir() {
  std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
  const char* bin = std::getenv("STICKDUEL_BINARY_DIR");
  if (here.is_relative() && bin) here = std::filesystem::path(bin) / "tests" / here;
  return here / "data";
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct HexEntry {
  size_t offset = 0;
  std::string bytes;
  std::string comment;
};

/// The entries of a commented hex file ("aa bb  # comment" per line).
inline std::vector<HexEntry> ReadHex(const std::string& name) {
  std::ifstream in(DataDir() / name);
  std::vector<HexEntry> out;
  std::string line;
  size_t offset = 0;
  while (std::getline(in, line)) {
    size_t hash = line.find('#');
    HexEntry e;
    e.offset = offset;
    if (hash != std::string::npos) e.comment = line.substr(hash + 2);
    std::istringstream hex(line.substr(0, hash));
    std::string b;
    while (hex >> b) e.bytes.push_back(static_cast<char>(std::stoi(b, nullptr, 16)));
    if (e.bytes.empty()) continue;
    offset += e.bytes.size();
    out.push_back(e);
  }
  return out;
}

inline std::string Join(const std::vector<HexEntry>& entries) {
  std::string s;
  for (const auto& e : entries) s += e.bytes;
  return s;
}

/// The `nth` entry (from 0) whose comment is `comment`.
inline const HexEntry& Find(const std::vector<HexEntry>& entries, const std::string& comment, int nth = 0) {
  for (const auto& e : entries)
    if (e.comment == comment && nth-- == 0) return e;
  ADD_FAILURE() << "no hex entry " << comment;
  return entries.front();
}

inline std::string Int(int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
inline std::string Float(float v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}

/// The three rows both fixtures hold.
inline std::vector<game::TileData> ThreeRows() {
  return {{0, {20, 1}, {0, -5}, 0}, {1, {2, 2}, {3, 2}, 330}, {10, {1, 4}, {-6, 6}, 90}};
}

inline bool SameBits(float a, float b) { return std::memcmp(&a, &b, 4) == 0; }
inline bool SameRows(const std::vector<game::TileData>& a, const std::vector<game::TileData>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto &x = a[i], &y = b[i];
    if (x.id != y.id || !SameBits(x.rotation, y.rotation)) return false;
    for (int k = 0; k < 2; ++k)
      if (!SameBits(x.scale[k], y.scale[k]) || !SameBits(x.position[k], y.position[k])) return false;
  }
  return true;
}

/// A fresh data folder per test, warnings and errors of the log kept; memory-only afterwards.
class LevelFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/stickduel-levels-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    eng::DataFolder::SetOverride(dir);
    ResetStorageForTests();
    game::SaveData::SetCurrent(game::SaveData{});
    oldSink = eng::Log::SetSink([this](eng::LogLevel l, const std::string& m) {
      if (l >= eng::LogLevel::Warning) log.push_back(m);
    });
  }
  void TearDown() override {
    eng::Log::SetSink(oldSink);
    eng::DataFolder::SetMemoryOnly();
    // Settings a match left pending would be written into the next test's folder otherwise.
    ResetStorageForTests();
    game::SaveData::SetCurrent(game::SaveData{});
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path Levels() const { return dir / "levels"; }
  std::filesystem::path File(const std::string& name) const { return Levels() / (name + ".lvl"); }
  /// Writes a file of the levels folder as another program would.
  void Put(const std::string& file, const std::string& bytes) {
    std::filesystem::create_directories(Levels());
    std::ofstream(Levels() / file, std::ios::binary) << bytes;
  }
  void Store(const std::string& name, const std::vector<game::TileData>& rows) {
    Put(name + ".lvl", game::EncodeLevel(rows));
  }
  std::vector<game::TileData> Stored(const std::string& name) {
    std::vector<game::TileData> rows;
    game::LevelReadError e;
    EXPECT_TRUE(game::DecodeLevel(ReadFile(File(name)), rows, e)) << e.ToString();
    return rows;
  }
  int Logged(const std::string& s) const {
    int n = 0;
    for (const auto& l : log) n += l.find(s) != std::string::npos;
    return n;
  }

  std::filesystem::path dir;
  std::vector<std::string> log;
  eng::Log::Sink oldSink;
};

}  // namespace leveltest
