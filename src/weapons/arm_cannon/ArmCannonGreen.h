#pragma once
// The green power: one reusable shot with a flash at the muzzle. Fired again while the shot
// still flies, the same shot comes back to the muzzle and the new push adds to its velocity.
#include "engine/core/Ref.h"
#include "match/combat/InstanteProjectil.h"

namespace game {

struct ArmCannonGreenTuning {
  float volume = 0.4f;
};
inline constexpr ArmCannonGreenTuning kArmCannonGreen{};

/// `bullets` holds the single shot (entry 0 of `ListPrefabEffect`); entry 1 is the muzzle flash.
class ArmCannonGreen : public InstanteProjectil {
 public:
  Ref<GameObject> effectShot;  // the muzzle flash, at the scene root

  ArmCannonGreen() { volume = kArmCannonGreen.volume; }
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
