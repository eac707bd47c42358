#pragma once
// The gun's power: every bullet of its pool at once, in a fan round the aim's opposite,
// neighbours `angleDispers` degrees apart, with a recoil along the aim.
#include "match/combat/PooledShotAbility.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class gunCont;

class gunTrileShot : public PooledShotAbility {
 public:
  gunCont* gun = nullptr;  // parent of the pool
  SpriteRenderer* sp = nullptr;  // its position is the muzzle
  const AudioClip* tripleShot = nullptr;
  float recoil = 0;        // recoil move per second
  float angleDispers = 0;  // degrees between neighbouring bullets

  /// The fan's bullets leave faster than a single shot by this factor.
  static constexpr float kSpeedFactor = 1.7f;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
