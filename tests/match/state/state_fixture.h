#pragma once
// A fresh data folder per test and helpers to build the menu scene's managers in code.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/DataFolderTest.h"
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

class StateTest : public DataFolderTest {
 protected:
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

  game::AdManager* adManager = nullptr;
  game::MenuManager* menu = nullptr;
  eng::GameObject* panel = nullptr;
};
