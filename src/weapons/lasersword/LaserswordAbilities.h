#pragma once
// The laser sword's shots: one projectile per template (the force shot, the electric beam), each
// fired from the blade along the aim; firing a shot that is still out takes it back and fires
// it again.
#include "match/combat/PooledShotAbility.h"

namespace game {

class LaserswordAbilities : public PooledShotAbility {
 public:
  const AudioClip* electric = nullptr;  // shot 1
  const AudioClip* force = nullptr;     // shot 0
  float speedLaunch = 0;  // impulse of a shot
  float defaultRot = 0;   // degrees added to the aim angle

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  /// Every slot has its template: slot j is entry j.
  bool TemplatesReady() const;

 protected:
  std::string TemplateFor(int slot) const override;
  /// A shot leaves through the blade it is fired from: the two never meet.
  void OnPoolObjectBuilt(GameObject* projectile, int slot) override;
};

}  // namespace game
