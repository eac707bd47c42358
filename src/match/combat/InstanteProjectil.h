#pragma once
// The plain pooled shot: each activation fires the first idle projectile of the pool against
// the aim (or along the muzzle), with an optional recoil. With every projectile in flight the
// sound and the recoil still happen and nothing is fired.
#include "match/combat/PooledShotAbility.h"

namespace game {

class InstanteProjectil : public PooledShotAbility {
 public:
  float recoilForce = 0;  // recoil move per second
  bool Recoil = false;
  float defaultRot = 90.f;
  Vec2 defaultpos{};
  bool DirArme = false;
  float xRatioRel = 0, yRatioRel = 0;
  float volume = 1.f;
  bool parentWeap = true;  // the pool lives under `arme`, else at the scene root

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  ShotAim Aim() const { return {defaultRot, defaultpos, DirArme, xRatioRel, yRatioRel}; }
};

}  // namespace game
