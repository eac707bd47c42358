#pragma once
// The dagger: a light one-hand blade that makes its holder fast. Its power is a dash of the
// whole fighter along the aim, in a series of two (the second faster), then a long rest.
#include <vector>

#include "match/combat/StandardWeaponCont.h"

namespace game {

struct DaggerContTuning {
  float knockForce = 1006.f;  // N of the holder's impact burst
  float knockRadius = 1.2f;   // units
  float mirrorX = 0.1f;       // stick x beyond which the sprite faces that way
  /// The holder's body is pushed along its own motion only below this speed, units/s: the push
  /// grows the speed it follows, and nothing else would bound it.
  float selfPushMaxSpeed = 8.f;
  int seriesRest = 200;        // steps of cooldown after the second dash
  Color cooldown{0.8f, 0.8f, 0.8f, 1};
  Color seriesEnd{1, 1, 1, 1};
};
inline constexpr DaggerContTuning kDaggerCont{};

class DaggerCont : public StandardWeaponCont {
 public:
  Rigidbody2D* rbDagger = nullptr;
  /// Stick push on the blade, N at full stick (not scaled by the step).
  float maniment = 0;
  /// Every body of the holder at set-up: the dash launches them all.
  std::vector<Ref<Rigidbody2D>> rigid;
  /// Which dash of the series comes next: 0 the first, 1 the second.
  int numberOfUlt = 0;

  DaggerCont();
  void FixedUpdate() override;

 protected:
  void OnInitWeapon() override;
  void OnCooldownStep() override;
};

}  // namespace game
