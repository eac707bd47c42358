#pragma once
// A plainer contact component: a knock-back burst on body hits, and a recoil of both weapons
// when it strikes another weapon.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

struct KnockBackTuning {
  float ownRecoil = 30.f;   // impulse on the weapon's own body
  float bodyRecoil = 100.f; // impulse on the holder's body
};
inline constexpr KnockBackTuning kKnockBack{};

class KnockBackWeapon : public Component {
 public:
  Ref<GameObject> explosion;  // carries the point effector of the burst
  float KnockForce = 1000;
  Transform* bras = nullptr;  // the holder's arm
  Rigidbody2D* corps = nullptr;

  void OnCollisionEnter2D(const Collision2D& col) override;

 private:
  void Fire(Vec2 p, float force);
};

}  // namespace game
