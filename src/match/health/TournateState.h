#pragma once
// The spinning stun: whirls the torso with its balance off for a while.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

namespace game {

class Equilibre;

struct TournateStateTuning {
  float drag = 100.f;    // linear drag on both bodies while spinning
  float torque = 500.f;  // torque impulse per second, sign drawn at start
};
inline constexpr TournateStateTuning kTournateState{};

class TournateState : public Component {
 public:
  bool Active = false;
  Rigidbody2D* Corps1 = nullptr;
  Rigidbody2D* Corps2 = nullptr;
  Equilibre* Equil1 = nullptr;
  Equilibre* Equil2 = nullptr;
  float rotSide = 0.f;

  void Awake() override;
  void FixedUpdate() override;

  /// Starts a spin of `time` seconds unless one runs (it is not extended).
  void ActivStun(float time);
  void RemoveStun();
};

}  // namespace game
