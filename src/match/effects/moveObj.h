#pragma once
// Scripted motion of an effect object: a swing along its up axis (type 0), an orbit around the
// owner (type 1) or an accelerating shot that stuns the first fighter it meets (type 2).
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Effect;

struct MoveObjTuning {
  float orbitSpeedLimit = 40.f;  // |num| of an orbit
  float stunDivisor = 11.f;      // stun = |num| / this, clamped
  float stunMin = 1.5f;
  float stunMax = 5.f;
};
inline constexpr MoveObjTuning kMoveObj{};

class moveObj : public Component {
 public:
  float num = 0;
  float acc = 0;
  float MAXNUM = 0;
  bool mode = false;
  int Type = 0;
  Ref<GameObject> expl;
  bool player2 = false;
  Rigidbody2D* rbCentre = nullptr;
  Rigidbody2D* rb = nullptr;
  Effect* eff = nullptr;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* c) override;

 private:
  void MoveLocal(Vec2 d);
};

}  // namespace game
