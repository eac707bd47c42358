#pragma once
// A fresh data folder per test and helpers to build the menu scene's managers in code.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "match/state/GameManager.h"
#include "menus/AdManager.h"
#include "menus/MenuManager.h"

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/stickduel-state-XXXXXX";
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
  static void DropMemory() {
    eng::Prefs::ResetForTests();
    eng::SaveFile::ResetForTests();
    eng::DataFiles::ResetMemoryForTests();
  }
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
  // The menu scene's objects, in the order the scene holds them.
  game::GameManager* MakeMenu(bool withPanel = true) {
    auto& scene = engine->scene();
    adManager = scene.CreateGameObject("Ads")->AddComponent<game::AdManager>();
    menu = scene.CreateGameObject("Menu")->AddComponent<game::MenuManager>();
    if (withPanel) {
      panel = scene.CreateGameObject(game::GameManager::kConsentPanelName);
      panel->SetActive(false);
      menu->gdprAff = panel;
    }
    return MakeManager();
  }
  game::GameManager* MakeManager() {
    return engine->scene().CreateGameObject(game::GameManager::kObjectName)->AddComponent<game::GameManager>();
  }

  std::filesystem::path dir;
  std::unique_ptr<eng::Engine> engine;
  eng::ScriptedAdService* ads = nullptr;
  game::AdManager* adManager = nullptr;
  game::MenuManager* menu = nullptr;
  eng::GameObject* panel = nullptr;
};
