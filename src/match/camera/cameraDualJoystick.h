#pragma once
// The match camera: frames the living fighters in one of four views, re-picked at each death.
#include "match/common/GameCommon.h"

namespace eng {
class Camera;
}

namespace game {

class GameManager;
class PlayerDirection;
class WinCam;

struct CameraTuning {
  float baseSize = 11.69f;        // orthographic size of the single and two-fighter views
  float baseDistance = 16.9f;     // units between two fighters at the base size
  float personZoom = 0.2f;        // size per unit of distance, person against one other (1/5)
  float pairZoom = 0.25f;         // size per unit of distance, two fighters
  float personWeight = 5.f;       // the person's weight in the target point (of 6)
  float gain = 3.f;               // glide speed: units per second per unit of offset
  float groupDelay = -2.f;        // vertical offset of the group view
  float initDelay = 0.05f;        // s after the start before the first view
};
inline constexpr CameraTuning kCamera{};

class cameraDualJoystick : public Component {
 public:
  enum View { kNone = -1, kSingle = 0, kPersonVsOne = 1, kPair = 2, kGroup = 3 };

  GameManager* gm = nullptr;
  Ref<PlayerDirection> Joueur, Joueur2;
  float xpos = 0, ypos = 0;  // velocity this frame, units per second
  float delay = 0;           // vertical offset of the target point
  float tailleCamera = kCamera.baseSize;
  Camera* cam = nullptr;
  WinCam* endGameBehavior = nullptr;
  bool endGame = false;
  /// The referee's living fighters; found at start when not set.
  const std::vector<PlayerDirection*>* sMan = nullptr;
  int OptionViewCam = kNone;
  int numStickman = 0, numHumanJoueur = 0;
  float dist1 = 0, dist2 = 0, dist3 = 0;
  float dd = 1.f;       // hysteresis for switching the second fighter, squared units
  float size3 = 0;
  float contourX = 8.f, contourY = 6.f;  // margins added to the group's box

  void Start() override;
  void Update() override;

  void initCam();
  /// After a death that leaves several teams.
  void CamChange();
  /// The match is over: the winner camera takes over, once.
  void endGamer(Transform* Winner);
  /// Centre of the box around every torso in the referee's list.
  Vec2 GetCenterPoint() const;
  /// Size of the group view from the same box.
  float GroupSize();

 private:
  void ChooseView();
  void Glide(Vec2 target, float dt, float yOffset);
  bool TorsoBox(Vec2& lo, Vec2& hi) const;
};

}  // namespace game
