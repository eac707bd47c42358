/*
 * Diverts the engine log into a vector between SetUp and TearDown, so a test can search the
 * messages it caused. A test can also plant a raw save.json, run code against it and read the
 * resulting text back.
 */
#pragma once
// The data folder of DataFolderTest with the log captured and the save file written by hand.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/DataFolderTest.h"
#include "engine/core/Log.h"

class MenuStoreTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    oldSink = eng::Log::SetSink([this](eng::LogLevel, const std::string& m) { log.push_back(m); });
  }
  void TearDown() override {
    eng::Log::SetSink(oldSink);
    DataFolderTest::TearDown();
  }
  void WriteSave(const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed before DropMemory runs.
    std::ofstream(dir / "save.json") << json;
    DropMemory();
  }
  std::string ReadSave() const {
    std::ifstream in(dir / "save.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log;
  eng::Log::Sink oldSink;
};
