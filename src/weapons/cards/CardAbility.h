#pragma once
// The throw: one card of the drawn type from the pool, spun and pushed along the aim.
#include "match/combat/PooledShotAbility.h"

namespace eng {
class Collider2D;
}

namespace game {

struct CardThrowTuning {
  float spin = 10.f;         // angular impulse, sign by the aim's side
  float throwVolume = 0.6f;
};
inline constexpr CardThrowTuning kCardThrow{};

class CardAbility : public PooledShotAbility {
 public:
  const AudioClip* trow = nullptr;
  float defaultRot = 90;  // not used
  /// The deck's colliders: a card never strikes the deck it leaves.
  std::vector<Collider2D*> deckColliders;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

 protected:
  void OnPoolObjectBuilt(GameObject* card, int slot) override;
};

}  // namespace game
