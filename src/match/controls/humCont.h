#pragma once
// Person control: picks the fighter's on-screen stick, colours it in the team's colours and
// copies it into the fighter record every frame.
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

class GameManager;
class LeftJoystick;
class RightJoystick;
class PlayerDirection;
class CharHP;
class StickImage;

struct HumContTuning {
  float initDelay = 0.02f;  // s after the scene start, once every fighter is registered
  float stickScale = 4.f;   // the stick's 0..0.25 to directionJoy's 0..1
};
inline constexpr HumContTuning kHumCont{};

/// Two colours per team, entries 2t and 2t + 1 for team t.
std::vector<Color> DefaultStickColors();

class humCont : public Component {
 public:
  GameManager* GameManag = nullptr;
  LeftJoystick* leftJoystick = nullptr;
  RightJoystick* rightJoystick = nullptr;
  /// Place 1 (true) or place 0 (false) of the two person places.
  bool PlayerOneOrTwo = false;
  PlayerDirection* playDir = nullptr;
  CharHP* CharData = nullptr;
  GameObject* JoystickInput = nullptr;
  int numHumanJoueur = 0;
  std::vector<Color> teamColor = DefaultStickColors();
  std::vector<StickImage*> buttonLeft;
  std::vector<StickImage*> buttonRight;

  void Start() override;
  void Update() override;
  /// Chooses and shows the stick (a delayed call after the scene start).
  void Init();
  void SetColorJoyLeft(int pl);
  void SetColorJoyRight(int pl);

 private:
  void Write(Vec2 v, bool touching);
  bool singleLeftHanded() const;
  bool FighterDead() const;
};

}  // namespace game
