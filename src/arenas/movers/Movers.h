#pragma once
// Arena objects that move by counting frames or physics steps: a platform along waypoints and
// an object swinging back and forth.
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

/// Moves toward its current waypoint at `moveSpeed` units/s each frame, then on to the next.
class PlatformPathFollow : public Component {
 public:
  std::vector<Transform*> waypoints;
  float moveSpeed = 2;
  int waypointIndex = 0;

  void Start() override;
  void Update() override;

 private:
  bool Usable();
  bool warned_ = false;
};

/// Turns `turnSpeed` degrees a step: a first sweep of 75 steps, then 150-step sweeps in turn.
class rotationCycle : public Component {
 public:
  float turnSpeed = 1;
  int time = 0;
  int sens = 0;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
