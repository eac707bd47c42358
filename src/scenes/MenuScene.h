#pragma once
// The menu scene (scene 0), built in code: the main page with the mode buttons, the mode pages
// with the places and the arena, the parameters page, the covers of the scene changes.
#include "match/common/GameCommon.h"

namespace game {

class MenuManager;

inline constexpr int kMenuSceneNumber = 0;
inline constexpr const char* kMenuSceneName = "menu";

/// Names of the menu's interface controls, for click scripts and tests.
namespace MenuControls {
inline constexpr const char* kMode1 = "Mode1Button";
inline constexpr const char* kMode2 = "Mode2Button";
inline constexpr const char* kMode3 = "Mode3Button";
inline constexpr const char* kMode4 = "Mode4Button";
inline constexpr const char* kSurvival = "SurvivalModeButton";
inline constexpr const char* kMiniGames = "MiniGamesButton";
inline constexpr const char* kTower = "TowerButton";
inline constexpr const char* kEditor = "EditorButton";
inline constexpr const char* kGo = "GoButton";
inline constexpr const char* kHome = "HomeButton";
inline constexpr const char* kParameter = "ParameterButton";
inline constexpr const char* kReturnPar = "ReturnParButton";
inline constexpr const char* kArenaBack = "ArenaBackArrow";
inline constexpr const char* kArenaForward = "ArenaForwardArrow";
inline constexpr const char* kPoolButton = "ArenaPoolButton";
inline constexpr const char* kBuyArena = "BuyArenaButton";
inline constexpr const char* kSwitchPage = "SwitchPageButton";
inline constexpr const char* kLeftDropdown = "LeftTypeDropdown";
inline constexpr const char* kRightDropdown = "RightTypeDropdown";
}  // namespace MenuControls

/// The scene builder.
void BuildMenuScene(Scene& s);
/// Registers the menu as scene 0; the window does it before it opens its first scene (match
/// runs and tests that want no menu leave it out).
void RegisterMenuScene();

}  // namespace game
