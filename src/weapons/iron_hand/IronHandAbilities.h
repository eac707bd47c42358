#pragma once
// The iron hand's one ability, carrying its three powers: 0 a flame on the hand that re-launches
// a fire shot along the hand every 10 steps while it shows, the hand turned to the aim for the
// first 15 steps; 1 a second flame that pushes the holder's body up or down against the stick
// while it shows; 2 a laser shot along the aim.
#include <vector>

#include "match/combat/FlameShotAbility.h"

namespace eng {
struct AudioClip;
}  // namespace eng

namespace game {

struct IronHandPowerTuning {
  int powers = 3;
  int fireEvery = 10;   // steps between fire shots, counted on the time left
  int turnSteps = 15;   // steps the hand is turned to the aim by the fire
  float pushPerStickY = -405.f;  // force on the holder's body per unit of the stick's y
};
inline constexpr IronHandPowerTuning kIronHandPower{};

enum IronHandPower : int { kIronFire = 0, kIronPush = 1, kIronLaser = 2 };
/// Entries of the template list.
enum IronHandEffect : int { kFireFlameEntry = 0, kFireShotEntry = 1, kPushFlameEntry = 2, kLaserShotEntry = 3 };

class IronHandAbilities : public FlameShotAbility {
 public:
  const AudioClip* fire = nullptr;   // powers 0 and 1
  const AudioClip* laser = nullptr;  // power 2
  std::vector<Ref<GameObject>> obj = std::vector<Ref<GameObject>>(2);     // flames of powers 0, 1
  std::vector<Ref<Rigidbody2D>> bullets = std::vector<Ref<Rigidbody2D>>(2);  // fire shot, laser shot
  int timeSteady = 0;  // steps left of the turn to the aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  GameObject* flame(int power) const;
  Rigidbody2D* shot(int i) const;

 protected:
  void PowerStep() override;

 private:
  void MakeEffects();
};

}  // namespace game
