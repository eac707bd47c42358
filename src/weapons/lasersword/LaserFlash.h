#pragma once
// The electric beam: hinged to the blade it leaves from and turned with it, it grows from
// nothing each time it is shown; a contact makes it shrink, then grow again. It never goes
// below length 0, and its collider is off while it has no length.
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Effect;

struct LaserFlashTuning {
  float speedRecovery = 0.05f;  // growth speed regained per step after a contact
};
inline constexpr LaserFlashTuning kLaserFlash{};

class LaserFlash : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  float speed = 0;     // growth per physics step, units
  float MaxSpeed = 0;  // the template's growth speed
  float size = 0;      // current length, units
  HingeJoint2D* hj = nullptr;
  Effect* eff = nullptr;
  /// The beam's collider, switched off while the beam has no length.
  Collider2D* col = nullptr;

  void Awake() override { MaxSpeed = speed; }
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

 private:
  void Apply();
};

}  // namespace game
