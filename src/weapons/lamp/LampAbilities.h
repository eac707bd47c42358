#pragma once
// The lamp's one ability, carrying its three powers, each with its own sound: 0 a fire shot
// pushed along the aim, 1 a flame on the lamp, 2 a laser shot along the aim. A shot fired again
// while it still flies is brought back to the lamp and keeps the speed it had.
#include <vector>

#include "match/combat/FlameShotAbility.h"

namespace eng {
struct AudioClip;
}  // namespace eng

namespace game {

struct LampPowerTuning {
  int powers = 3;
  float soundVolume = 0.8f;
};
inline constexpr LampPowerTuning kLampPower{};

enum LampPower : int { kLampFire = 0, kLampFlame = 1, kLampLaser = 2 };

class LampAbilities : public FlameShotAbility {
 public:
  std::vector<const AudioClip*> abilities = std::vector<const AudioClip*>(kLampPower.powers);  // by power
  std::vector<Ref<GameObject>> obj = std::vector<Ref<GameObject>>(1);        // the flame
  std::vector<Ref<Rigidbody2D>> bullets = std::vector<Ref<Rigidbody2D>>(2);  // fire shot, laser shot

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  GameObject* flame() const { return obj.empty() ? nullptr : obj[0].get(); }
  Rigidbody2D* shot(int i) const;

 private:
  void MakeEffects();
};

}  // namespace game
