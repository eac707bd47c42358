#pragma once
// The match-settings screen: slider values into the persistent state.
#include "match/common/GameCommon.h"

namespace game {

class GameManager;

class ParamManager : public Component {
 public:
  /// v is a slider value in 0..1.
  static float JumpTimeFromSlider(float v) { return 5.f + 50.f * v; }
  static float JumpForceFromSlider(float v) { return 50.f + 250.f * v; }
  /// 5 × v rounded to one decimal.
  static float DamageMultFromSlider(float v);

  /// Writes the three slider values into `gm`.
  static void Apply(GameManager& gm, float jumpTimeV, float jumpForceV, float damageV);
};

}  // namespace game
