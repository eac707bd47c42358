#pragma once
// Which template and sky each arena number uses, and what the set-up changes around it.
#include <array>
#include <optional>
#include <string>

#include "match/common/GameCommon.h"

namespace game {

struct ArenaRow {
  int number = 0;            // RandomMap value (-3 football, 0..41 numbered)
  const char* templ = "";    // the arena's own template name ("Map1" ...)
  const char* standIn = "";  // built while the arena's own template does not exist yet
  Color skyStart, skyEnd;
  bool cloudsOff = false;
  bool cloudsOffBefore = false;  // hide the clouds before the arena is built
  bool fullMoon = false, halfMoon = false;
  bool hideAllBoundaries = false;
  bool hideBoundary3 = false;
  float boundary2Up = 0;         // world units upward
  std::optional<Vec3> boundary2At;
  float player3Right = 0;
  std::optional<Vec3> skyScale, skyPosition;
  std::optional<Vec3> skyScaleAfter;  // applied after the arena is built
  bool farBoundaries = false;         // arena 41's own boundary placement
};

/// The row of an arena number, or null for a number without one (21 and the edited levels).
const ArenaRow* FindArenaRow(int number);
/// The template to build for a row: its own when registered, else its stand-in.
std::string ArenaPrefabFor(const ArenaRow& row);

// Prefab names of the three plain arenas.
inline constexpr const char* kArenaPlain = "ArenaPlain";
inline constexpr const char* kArenaPlatforms = "ArenaPlatforms";
inline constexpr const char* kArenaLava = "ArenaLava";
/// The frame an edited level is built in (its deadly zone below the level).
inline constexpr const char* kArenaEditedFrame = "ArenaEditedFrame";
/// The survival arenas -1, -2, -3 and the football map; a mode is offered once its map exists.
inline constexpr std::array<const char*, 3> kSurvivalMapPrefabs{"SurvivalMap1", "SurvivalMap2", "SurvivalMap3"};
inline constexpr const char* kFootballMapPrefab = "FootBall";  // the arena row's own template
/// Football and survival maps until their own exist.
inline constexpr const char* kFootballStandIn = kArenaPlain;

}  // namespace game
