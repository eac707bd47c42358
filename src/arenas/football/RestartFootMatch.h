#pragma once
// The kick-off reset after a goal: the goal is counted on the first step, then the ball and
// both fighters are held on their kick-off spots for 76 steps.
#include <array>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
class AudioClip;
}  // namespace eng

namespace game {

class footballManager;
class ballFoot;

struct RestartFootTuning {
  float initDelay = 0.4f;   // s before the kick-off pose is recorded
  int resetSteps = 76;      // physics steps everything is held
  float goalCost = 0.4f;    // health a conceded goal takes
  int lastCalledGoal = 2;   // the kick-off call sounds up to this many goals conceded
};
inline constexpr RestartFootTuning kRestartFoot{};

class RestartFootMatch : public Component {
 public:
  footballManager* fbManag = nullptr;
  int time = 0;
  std::array<bool, 2> mark{};
  bool restart = false;
  std::vector<Ref<Rigidbody2D>> rbPl1, rbPl2;  // every body of fighter 1 / fighter 0
  std::vector<Vec2> rb1Pos, rb2Pos;
  std::vector<GameObject*> ButParentDroite, ButParentGauche;
  std::vector<GameObject*> ButDroite, ButGauche;
  AudioSource* source = nullptr;
  const AudioClip* readyGo = nullptr;
  ballFoot* ballon = nullptr;
  /// How many times the kick-off call sounded (for whoever listens).
  int readyGoCount = 0;

  void Awake() override;
  void FixedUpdate() override;
  void init();

 private:
  void CountGoal(int i);
};

}  // namespace game
