#pragma once
// The football mini-game: two fighters, a ball and two goals. The manager hands bot places to
// the football bot and frames the ball and the fighters with the camera.
#include <array>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Camera;
class Rigidbody2D;
class TextMesh;
class AudioSource;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class aiFootball;
class RestartFootMatch;

struct FootballManagerTuning {
  float kickOffShift = 8.f;  // units each fighter moves toward its own side at creation
  float cameraGain = 3.f;    // 1/s: the camera closes this share of its gap each second
  float delay = -2.f;        // units: the camera aims this far below the framed box's centre
  float contourX = 20.f;     // units of margin around the framed box
  float contourY = 16.f;
};
inline constexpr FootballManagerTuning kFootballManager{};

inline constexpr const char* kStadiumMusicObject = "StadiumMusic";

class footballManager : public Component {
 public:
  Camera* cam = nullptr;
  Rigidbody2D* ballon = nullptr;
  GameManager* gm = nullptr;
  float xpos = 0, ypos = 0;
  float delay = kFootballManager.delay;
  float size3 = 0;
  float contourX = kFootballManager.contourX, contourY = kFootballManager.contourY;
  std::vector<Ref<Rigidbody2D>> rbList;
  std::array<Ref<PlayerDirection>, 2> players{};
  aiFootball* aiFootManag = nullptr;
  RestartFootMatch* restMatch = nullptr;
  std::array<int, 2> score{};  // goals conceded by fighter 0 and by fighter 1
  std::array<TextMesh*, 2> textScore{};
  GameObject* ScorePanel = nullptr;
  std::array<Vec2, 3> pos{};
  AudioSource* source = nullptr;

  void Start() override;
  void Update() override;

  /// Orthographic size that shows a box of `box` units on a `screenW` × `screenH` screen.
  static float FramingSize(Vec2 box, float screenW, float screenH);

 private:
  void TakeFighters();
};

}  // namespace game
