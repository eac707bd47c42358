#pragma once
// Marks the fighter parts that the survival mode freezes at the end of a run.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

class GameManager;

class skinad : public Component {
 public:
  /// Fixed names of the two torso objects looked up at start, for player one and the others.
  static constexpr const char* kCorps1Player1 = "Corps1P1";
  static constexpr const char* kCorps2Player1 = "Corps2P1";
  static constexpr const char* kCorps1Other = "Corps1P2";
  static constexpr const char* kCorps2Other = "Corps2P2";

  GameManager* gManag = nullptr;
  bool Player1 = false;
  int layer = 0;
  int invincib = 0;
  bool AiPart = false;
  GameObject* Corps1 = nullptr;
  GameObject* Corps2 = nullptr;
  AudioSource* source = nullptr;
  GameObject* Manager = nullptr;
  float BonusScore = 0.f;

  void Start() override;
};

}  // namespace game
