#pragma once
// A projectile steered by its owner's aim: it speeds up along the aim, faces its flight, fades
// out after a while and breaks after two weapon hits.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Effect;
class PlayerDirection;

struct JoystickFollowTuning {
  float startSpeed = 10.f;
  float speedGain = 0.5f;      // per step
  float dragDivisor = 100.f;   // linear drag = squared speed / this
  int fadeAfter = 130;         // steps before fading
  float fadeStep = 0.02f;      // alpha lost per step
  float flipDeadZone = 0.05f;  // |aim x| below this keeps the mirroring
  int startHp = 2;             // weapon hits it takes
};
inline constexpr JoystickFollowTuning kJoystickFollow{};

class JoystickFollow : public Component {
 public:
  PlayerDirection* dirPlayer = nullptr;
  Rigidbody2D* rb = nullptr;
  float speed = 0;
  float angleRot = 0;
  float count = 0;
  SpriteRenderer* sprite = nullptr;
  float Transparency = 1;
  int hp = 1;
  Effect* effData = nullptr;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
};

}  // namespace game
