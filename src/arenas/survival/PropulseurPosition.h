#pragma once
// A generated jump pad climbs out of the ground or stair piece it was placed in during its
// first 200 steps, then stays.
#include "match/common/GameCommon.h"

namespace game {

struct PropulseurTuning {
  int liftSteps = 200;
  float lift = 0.5f;  // units up per overlapping ground collider and step
};
inline constexpr PropulseurTuning kPropulseur{};

class PropulseurPosition : public Component {
 public:
  int time = kPropulseur.liftSteps;

  void Start() override { time = kPropulseur.liftSteps; }
  void FixedUpdate() override;
  void OnTriggerStay2D(Collider2D* other) override;
};

}  // namespace game
