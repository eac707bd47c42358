#pragma once
// One sensor on the radar arm: lights up when it meets ground, lava or an opponent and
// reports to the radar; it stays lit and blind for a few steps.
#include "match/common/GameCommon.h"

namespace eng {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class radarDetect;

class DetectAITest : public Component {
 public:
  int Weight = 0;  // rank on the arm, 0..6
  radarDetect* sourceRadar = nullptr;
  CircleCollider2D* cc = nullptr;
  bool SolDetect = false;
  SpriteRenderer* sp = nullptr;
  int Time = 0;  // physics steps it stays lit
  int Team = 0;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  /// Lights the sensor for `TimeActive` steps in `colour`.
  void Detect(int TimeActive, Color colour);
};

}  // namespace game
