#pragma once
// A fresh data folder on real files per test, an English device with scripted advertisements,
// and new runs of the game on the same folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "engine/ads/AdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"

/// Forgets what the storage keeps in memory (settings, save file, in-memory files), so nothing a
/// test left pending is written into the next test's folder.
inline void ResetStorageForTests() {
  eng::Prefs::ResetForTests();
  eng::SaveFile::ResetForTests();
  eng::DataFiles::ResetMemoryForTests();
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/stickduel-data-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    eng::DataFolder::SetOverride(dir);
    DropMemory();
    eng::Platform::ResetOverrides();
    eng::Platform::SetLanguage(eng::SystemLanguage::English);
    UseScriptedAds();
    engine = std::make_unique<eng::Engine>();
  }
  void TearDown() override {
    engine.reset();
    eng::Ads::SetService(nullptr);
    eng::Platform::ResetOverrides();
    eng::DataFolder::SetMemoryOnly();
    DropMemory();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // As a killed process would: nothing kept in memory, the next read goes to disk.
  static void DropMemory() { ResetStorageForTests(); }
  eng::ScriptedAdService& UseScriptedAds() {
    auto s = std::make_unique<eng::ScriptedAdService>();
    ads = s.get();
    eng::Ads::SetService(std::move(s));
    return *ads;
  }
  // A new run of the game on the same data folder.
  void Restart() {
    engine.reset();
    DropMemory();
    UseScriptedAds();
    engine = std::make_unique<eng::Engine>();
  }

  std::filesystem::path dir;
  std::unique_ptr<eng::Engine> engine;
  eng::ScriptedAdService* ads = nullptr;
};
