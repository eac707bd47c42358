#pragma once
// The football arena's prefab name and pitch.
#include "match/common/GameCommon.h"
#include "match/flow/ArenaTable.h"

namespace game {

inline constexpr const char* kFootballArena = kFootballMapPrefab;

/// The pitch, units: the ball's centre stays between the floor and ceiling heights the bot
/// mirrors its prediction at.
struct FootballPitch {
  float floorTop = -0.716f;    // the ball (radius 0.5) rests at -0.216
  float ceilingUnder = 20.854f;
  float halfWidth = 30.f;      // inner faces of the end walls
  float wallThickness = 2.f;
  float goalWidth = 1.5f, goalHeight = 6.f;
  float ballRadius = 0.5f;
  Vec2 ballStart{0, 6};
  float ballMass = 1.f;
  float ballBounce = 0.6f;
  float barrierX = 20.f;       // both barriers, mirrored
  Vec2 barrierSize{0.5f, 3.f};
  float barrierSpeed = 3.f;    // units/s
};
inline constexpr FootballPitch kFootballPitch{};

}  // namespace game
