#pragma once
// Balance of one torso part: turns it back towards upright each physics step.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

struct EquilibreTuning {
  float gain = -5000.f;     // deg/s of correction per unit of sin(lean / 2)
  float stunDecay = 1.1f;   // stun s becomes (s - 1) / this each step
  float maxTurnStep = 85.f; // deg per step moved by the physics: Box2D turns at most 90 in one step
};
inline constexpr EquilibreTuning kEquilibre{};

class Equilibre : public Component {
 public:
  Rigidbody2D* rb2D = nullptr;
  float revSpeed = 50;  // deg/s, applied on the next step
  /// Balance is suspended while this is 1 or more; it decays each step.
  float stun = 0;
  Vec2 jump{};
  Equilibre* eq = nullptr;
  /// sin of half the lean, the lean wrapped to (-180, 180].
  float rot = 0;

  void Start() override;
  void FixedUpdate() override;

  /// The turn rate that corrects a lean of `leanDeg` degrees.
  static float CorrectionFor(float leanDeg);
};

}  // namespace game
