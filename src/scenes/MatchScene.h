#pragma once
// The match scene, built in code: four fighters, the sticks, captions, camera, end buttons,
// the referee and the in-match controls.
#include <array>

#include "match/common/GameCommon.h"

namespace game {

class PlayerDirection;
class CharHP;
class StickmanManag;
class GameBegin;
class inGameManag;
class cameraDualJoystick;
class weaponChoose;
class zert1;

inline constexpr int kMatchSceneIndex = 1;
inline constexpr const char* kMatchSceneName = "match";
inline constexpr int kMenuSceneIndex = 0;

struct MatchSceneTuning {
  // Where each place's fighter stands at the start, units.
  std::array<Vec2, 4> spawn{Vec2{-7, 0}, Vec2{7, 0}, Vec2{-2.5f, 0}, Vec2{2.5f, 0}};
  float cameraZ = -10.f;
  Vec2 cameraStart{0, 2};
  int startCount = 10;           // physics steps the fighters stay frozen
  float sideWallX = 40.f;        // arena boundaries, units
  float upperWallY = 32.f;
  float boundaryThickness = 2.f;
  float boundaryLength = 90.f;
  Vec3 skyPosition{0, 10, 27.9f};
  float skyHalfHeight = 60.f;    // units of the sky band above and below its centre, unless the arena scales it
  float skyWidth = 160.f;        // units
  float scoreSize = 0.9f;        // world units of a victory-point label's line
};
inline constexpr MatchSceneTuning kMatchScene{};

/// What the match scene built, for the runner, the tests and the bots.
class MatchSceneRefs : public Component {
 public:
  std::array<Ref<GameObject>, 4> fighters;
  std::array<Ref<PlayerDirection>, 4> playDir;
  std::array<Ref<CharHP>, 4> health;
  Ref<StickmanManag> referee;
  Ref<GameBegin> begin;
  Ref<inGameManag> controls;
  Ref<cameraDualJoystick> camera;
  Ref<weaponChoose> weapons;
  Ref<zert1> tower;

  /// The match scene's record, or null outside the match scene.
  static MatchSceneRefs* Find();
};

/// The scene builder registered as scene 1.
void BuildMatchScene(Scene& s);

}  // namespace game
