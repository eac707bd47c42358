#pragma once
// A star thrown by the older shuriken: hits by its power level, bounces weapons off, flings the
// first fighter part it strikes and vanishes when its health is spent or it lands.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class CollisionWeapon;
class Shuriken;

struct ColPerfectTuning {
  float knockPerLevel = 4.f;
  float damagePerKnock = 0.03f;
  float damageBase = 0.04f;
  int healthBase = 4;           // plus the power level
  float weaponImpulseScale = 4.f;
  float weaponImpulseBase = 5.f;
  float flingFactor = 2.3f;     // times knockBack squared, units/s
  int defaultPowerLevel = 2;    // without a thrower
};
inline constexpr ColPerfectTuning kColPerfect{};

class ColPerfect : public Component {
 public:
  Vec2 vel{};
  Rigidbody2D* rb = nullptr;
  bool contact = false;
  Ref<Rigidbody2D> collBody;
  float knockBack = 0;
  Shuriken* shuriken = nullptr;
  int Health = 0;
  CollisionWeapon* colData = nullptr;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
};

}  // namespace game
