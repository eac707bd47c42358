#pragma once
// Forwards an avoid-danger command to the weighted brain, once it accepts commands.
#include "match/common/GameCommon.h"

namespace game {

class AiDirection;

class AiManaj : public Component {
 public:
  AiDirection* playerJaune = nullptr;
  bool launch = false;

  void Start() override;
  void launcht() { launch = true; }
  void OnAvoidDanger(Vec2 avoidDir);
};

/// Empty marker components of the radar bot's scene objects.
class Ai_HP : public Component {};
class EloigneAI : public Component {};

}  // namespace game
