#pragma once
// Moves a fighter's bodies to this object: 8 steps after it is shown they are sent halfway
// past it, away from the reference body, and from the 15th step they leave with a set
// velocity and the object hides. Nothing in the game places it; whoever does sets its links.
#include "match/common/GameCommon.h"

namespace game {

struct TeleportKnifeTuning {
  int moveStep = 8;
  int leaveStep = 15;
  float distanceShare = 0.5f;  // of the reference body's offset, past this object
  float exitDivisor = 1.1f;    // exit velocity = (xVeloce, yVeloce) / this
};
inline constexpr TeleportKnifeTuning kTeleportKnife{};

class teleportKnife : public Component {
 public:
  Ref<GameObject> Corps;          // the reference body
  Ref<GameObject> PointToChange;  // the fighter whose bodies are moved
  Vec3 DistanceToTeleport{};
  float xVeloce = 0, yVeloce = 0;
  int time = 0;

  void OnEnable() override { time = 0; }
  void OnDisable() override { time = 0; }
  void FixedUpdate() override;
};

}  // namespace game
