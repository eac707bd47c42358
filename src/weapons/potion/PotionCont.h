#pragma once
// The potion: a bottle held in one hand with two powers, the giant draught and a thrown potion,
// drawn after each cooldown and shown by the colour of the liquid. The stick does not push the
// bottle; its pictures turn to the side the stick pointed at on the previous step.
#include "engine/core/Ref.h"
#include "match/combat/PowerRoll.h"

namespace game {

struct PotionContTuning {
  float mirrorAbove = 0.1f;  // stick x above this draws the bottle for the right side
};
inline constexpr PotionContTuning kPotionCont{};

/// `Abilities` holds the two powers in the template's order (one `PotionGeant`, one throw).
class PotionCont : public PowerRollCont {
 public:
  SpriteRenderer* spSkin = nullptr;   // the glass
  SpriteRenderer* spIndic = nullptr;  // the liquid: the power indicator
  /// Shown at each giant draught (it hides itself).
  Ref<GameObject> fluidEffect;
  /// Local y of `spIndic` at set-up; the left side draws it at minus this.
  float posSpIndic = 0;

  PotionCont() : PowerRollCont(kPotionRoll) {}

 protected:
  void OnInitWeapon() override;
  void OnCooldownStep() override;
  SpriteRenderer* Indicator() const override { return spIndic; }
  void ShowPower(Color c) override;
  void StickPush() override {}

 private:
  /// Pictures for the side of stick x `x` (a stick at rest counts as left).
  void Mirror(float x);
};

}  // namespace game
