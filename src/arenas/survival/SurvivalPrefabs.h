#pragma once
// Prefab names of the survival arenas and their pieces.
#include "match/flow/ArenaTable.h"

namespace game {

// The three maps are kSurvivalMapPrefabs (the set-up and the menus know them).
inline constexpr const char* kStairUpPrefab = "SurvivalStairUp";
inline constexpr const char* kStairFlatPrefab = "SurvivalStairFlat";
inline constexpr const char* kStairDownPrefab = "SurvivalStairDown";
inline constexpr const char* kJumpPadPrefab = "SurvivalJumpPad";
inline constexpr const char* kPlatformPrefab = "SurvivalPlatform";
inline constexpr const char* kOpponentPrefab = "SurvivalOpponent";
inline constexpr const char* kStrongOpponentPrefab = "SurvivalOpponentStrong";

}  // namespace game
