#pragma once
// A fresh data folder on real files per test, the log captured, and a new run on demand.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

class MenuStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/stickduel-menu-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    eng::DataFolder::SetOverride(dir);
    DropMemory();
    eng::Platform::ResetOverrides();
    eng::Platform::SetLanguage(eng::SystemLanguage::English);
    eng::Ads::SetService(std::make_unique<eng::ScriptedAdService>());
    oldSink = eng::Log::SetSink([this](eng::LogLevel, const std::string& m) { log.push_back(m); });
    engine = std::make_unique<eng::Engine>();
  }
  void TearDown() override {
    engine.reset();
    eng::Log::SetSink(oldSink);
    eng::Ads::SetService(nullptr);
    eng::Platform::ResetOverrides();
    eng::DataFolder::SetMemoryOnly();
    DropMemory();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void DropMemory() {
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    eng::DataFiles::ResetMemoryForTests();
  }
  // A new run of the game on the same folder.
  void Restart() {
    engine.reset();
    DropMemory();
    eng::Ads::SetService(std::make_unique<eng::ScriptedAdService>());
    engine = std::make_unique<eng::Engine>();
  }
  void WriteSave(const std::string& json) {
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

  std::filesystem::path dir;
  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> log;
  eng::Log::Sink oldSink;
};
