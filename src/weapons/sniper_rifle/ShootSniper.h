#pragma once
// The rifle's shot: the first idle bullet of the pool along the aim's opposite, the shooter
// thrown along with it and the rifle moved after it; an optional recoil move replaces that move.
#include "match/combat/PooledShotAbility.h"

namespace game {

class SniperCont;

struct ShootSniperTuning {
  float throwImpulse = 70.f;  // on the holder's main body, against the aim
  float shotVolume = 1.f;
};
inline constexpr ShootSniperTuning kShootSniper{};

class ShootSniper : public PooledShotAbility {
 public:
  /// The rifle whose cooldown the bullets' hits shorten.
  SniperCont* sniper = nullptr;
  float recoilForce = 0;  // recoil move per second
  bool Recoil = false;
  Vec2 defaultpos{};  // offset in the bullet's own axes

  ShootSniper() { passOwnWeapon = true; }  // a hit on its own rifle would end a bullet
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

 protected:
  void OnPoolObjectBuilt(GameObject* projectile, int slot) override;
};

}  // namespace game
