/*
 * Gives the storage tests a temporary folder, raw file access that bypasses the stores, and a
 * captured log to count lines in. Tests plant or read bytes directly, then call Restart so the
 * stores start again from what is on disk.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

// A fresh data folder per test, log captured; memory-only afterwards so nothing leaks out.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/stickduel-storage-XXXXXX";
    // mkdtemp fills in the X's in place, so the template must be a writable array.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    UseFolder(dir);
    oldSink = eng::Log::SetSink([this](eng::LogLevel, const std::string& m) { log.push_back(m); });
  }
  void TearDown() override {
    // Goes first because the capturing sink holds this fixture's pointer.
    eng::Log::SetSink(oldSink);
    eng::DataFolder::SetMemoryOnly();
    Restart();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void UseFolder(const std::filesystem::path& p) {
    eng::DataFolder::SetOverride(p);
    Restart();
  }
  // What a new run of the game sees: nothing in memory.
  static void Restart() {
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    eng::DataFiles::ResetMemoryForTests();
  }
  void WriteRaw(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes can be read back at
    // once.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string ReadRaw(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::vector<std::string> FilesStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      // Searching only at position 0 makes this a prefix test.
      if (n.rfind(prefix, 0) == 0) out.push_back(n);
    }
    return out;
  }
  int LogLinesContaining(const std::string& s) {
    int n = 0;
    // Counts a line once even if the text occurs twice in it.
    for (auto& l : log) n += l.find(s) != std::string::npos;
    return n;
  }

  std::filesystem::path dir;
  std::vector<std::string> log;
  eng::Log::Sink oldSink;
};
