#pragma once
// A computer-driven fighter: at a fixed interval it reads the ground under both sides, picks the
// nearest opponent it can see and writes a stick into its fighter; releasing it fires the weapon.
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

class PlayerDirection;

/// Stick directions the bot writes (x mirrored for the left side).
namespace BotStick {
inline constexpr Vec2 kHop{0.17f, 0.98f};
inline constexpr Vec2 kSteepClimb{0.17f / 1.3f, 0.98f / 1.3f};
inline constexpr Vec2 kLeap20{0.34f, 0.94f};
inline constexpr Vec2 kLeap30{0.5f, 0.87f};
inline constexpr Vec2 kLeap40{0.64f, 0.77f};
inline constexpr Vec2 kWalk{1.f, 0.f};
inline constexpr Vec2 kShortStep{0.2f, 0.4f};
/// `v` towards the right (side > 0) or the left (side < 0).
inline Vec2 Side(Vec2 v, float side) { return {side > 0 ? v.x : -v.x, v.y}; }
}  // namespace BotStick

/// Difficulty table by `level`.
struct BotLevel {
  float ScanRate;           // s between decisions
  float angleAbilityLimit;  // deg
  float chanceAbility;      // used when >= a random integer 0..49
};
inline constexpr BotLevel kBotLevels[4] = {{0.7f, 90, 5}, {0.5f, 60, 10}, {0.1f, 20, 40}, {0.1f, 10, 45}};

struct BotAiTuning {
  float groundRayLength = 500;     // units
  float wallNear = 0.52f;          // a ground ray shorter than this finds a wall next to the body
  float closeBackOff = 5;          // |D|^2 below this: back off
  float closeDirect = 28;          // |D|^2 below this: go straight for it
  float releaseRange = 300;        // |D|^2 below this the ability fires
  float noSeeLeap = 15;            // s without sight before the blind leap
  float abilityCooldown = 0.7f;    // s
  float firstDecisionMin = 0.1f, firstDecisionMax = 1.f;  // s
};
inline constexpr BotAiTuning kBotAi{};

class BotAi : public Component {
 public:
  /// The referee's living fighters; found at start when not set.
  const std::vector<PlayerDirection*>* stickManag = nullptr;
  PlayerDirection* playDirOwn = nullptr;
  float Distance = 0;
  int target = 0;
  Vec2 decallage{5, 0};
  bool See = false;
  std::vector<int> NearIndex;
  std::vector<float> NearDist;
  bool LavaDroite = false, LavaGauche = false;
  bool SolDroite = false, SolGauche = false;
  Vec2 dir{};
  float DistSolGauche = 0, DistSolDroite = 0;
  bool LastSolDroite = false, LastSolGauche = false, LastMurDroite = false, LastMurGauche = false;
  int State = 0;
  Vec2 LastSafeZone{};
  bool SeeSol = false, SeeLava = false;
  bool LastLavaDroite = false, LastLavaGauche = false;
  float DistLava = 0;
  float angleDirVar = 0;
  // Template values, replaced by the difficulty table for levels 0..3.
  float ScanRate = 0.5f;
  int level = 0;
  float angleAbilityLimit = 60;
  float chanceAbility = 10;
  float TimeNoSee = 0;
  bool cooldown = true;
  /// False when the set-up gave the fighter no weapon: it can only be struck, so it goes
  /// straight for its opponent (no backing off, no aim sway, no release) and the match goes on.
  bool armed = true;

  void Start() override;

  /// One decision.
  void bots();
  /// Releases the stick when the opponent is near (delayed call).
  void ActiveAb();
  void cooldownAct() { cooldown = true; }
  /// One ground ray; true when it met nothing.
  bool traceRayTerrain(Vec2 source, Vec2 direction, bool right);
  /// One sight ray; true when it met an opponent first.
  bool traceRayStick(Vec2 source, Vec2 direction);

  /// Applies the difficulty table (levels outside 0..3 keep the template values).
  void ApplyLevel();

 private:
  void LavaSide(bool lavaRight, PlayerDirection* tgt, Vec2& stick);
  void ClimbCheck(float side, PlayerDirection* tgt, Vec2& stick);
  void WalkRule(Vec2& stick);
  static bool WallNear(float d) { return d >= -0.1f && d <= kBotAi.wallNear; }
};

}  // namespace game
