#pragma once
// Rescue of a fighter stuck in the ground: lifts the whole body out with its colliders off
// for one step.
#include "match/common/GameCommon.h"

namespace eng {
struct Collision2D;
}

namespace game {

class PlayerDirection;

struct SecurlTuning {
  int scorePerContact = 2;     // per ground contact step; one point decays per step
  int stuckScore = 150;        // score that triggers a rescue
  int earlyStuckScore = 10;    // ... within the first earlySteps of the scene
  int earlySteps = 50;
  float lift = 6.f;            // units the body is lifted
};
inline constexpr SecurlTuning kSecurl{};

class securl : public Component {
 public:
  int num = 0;
  GameObject* player = nullptr;
  bool correct = false;
  int beg = 0;
  PlayerDirection* playdir = nullptr;

  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override { Touch(c); }
  void OnCollisionStay2D(const Collision2D& c) override { Touch(c); }

 private:
  void Touch(const Collision2D& c);
  void SetCollidersEnabled(bool on);
  void LiftBody();
};

}  // namespace game
