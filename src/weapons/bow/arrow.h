#pragma once
// An arrow: turns with its flight until it touches something, then sticks into a body part on
// a hinge (slowing it) or bounces off a weapon or the ground, and vanishes a few steps later
// with a hit mark. What it did to the struck body's drag is undone when it vanishes.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace eng

namespace game {

struct ArrowTuning {
  int bodyLife = 10;       // countdown after sticking in a body part
  int weaponShort = 5;     // after a weapon, with DestroyOnHit
  int weaponLong = 12;     // after a weapon, without
  int groundLife = 3;      // after the ground, a wall or a loose block
  float stuckDrag = 0.1f;  // on the arrow and the struck part
  float smallLimbDrag = 1.f;
  float restDrag = 0.05f;  // the arrow's own when it vanishes
};
inline constexpr ArrowTuning kArrow{};

class arrow : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  Collider2D* cl = nullptr;
  float angleRot = 0;  // degrees taken off the flight angle
  bool HasTouch = false;
  int TimeDestroy = 0;
  bool DestroyOnHit = false;
  int time = 0;  // not used
  Ref<GameObject> shootExplosion;
  Vec3 scale{1, 1, 1};
  HingeJoint2D* joint = nullptr;
  Ref<Rigidbody2D> collR;  // the struck body
  bool TouchBody = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

  /// The struck body's drag before the arrow stuck in it.
  float savedDrag() const { return savedDrag_; }

 private:
  void Countdown(int steps);
  float savedDrag_ = 0;
  float setDrag_ = 0;
};

}  // namespace game
