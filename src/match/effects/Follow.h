#pragma once
// A boomerang-like return: the object is pulled back to the body it belongs to, harms on the
// way back and hides once it is home.
#include "match/common/GameCommon.h"

namespace eng {
class AreaEffector2D;
class CircleCollider2D;
class Rigidbody2D;
}  // namespace eng

namespace game {

class ColisionAera;
class Effect;

struct FollowTuning {
  float speedGain = 0.3f;      // per step
  int armStep = 30;            // after this the return harms and pushes
  float returnDamage = 0.065f;
  float returnPush = 650.f;    // area effector force, N
  float maxSqrSpeed = 1000.f;
  float slowDivisor = 1.05f;
  float homeSqrDistance = 9.f;
  int minSteps = 10;           // cannot end before this
};
inline constexpr FollowTuning kFollow{};

class Follow : public Component {
 public:
  Transform* Cible = nullptr;
  Vec2 dist{};
  Rigidbody2D* rb = nullptr;
  Effect* eff = nullptr;
  ColisionAera* ca = nullptr;
  bool firstTime = false;
  AreaEffector2D* ae = nullptr;
  float speedReturn = 1;
  CircleCollider2D* cc = nullptr;
  int time = 0;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  Ref<GameObject> cibleObj_;
};

}  // namespace game
