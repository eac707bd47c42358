#pragma once
// The grappling hook: a launcher welded to one hand, not pushed by the stick, with no
// indicator; one power, the shot of the hook on its rope.
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class FixedJoint2D;
}

namespace game {

class GrappinShot;

struct GrappinContTuning {
  float dropOnSetUp = 3.25f;  // units the launcher is let down from the hand
};
inline constexpr GrappinContTuning kGrappinCont{};

class GrappinCont : public StandardWeaponCont {
 public:
  /// Welds the launcher to the hand.
  FixedJoint2D* fj = nullptr;
  /// The shot, on the flying hook.
  GrappinShot* LaunchGrappin = nullptr;

  ABILITY_CLASS* AbilityFor(int n) const override;
  void OnDestroy() override;

 protected:
  void OnInitWeapon() override;
  void OnCooldownStep() override {}

 private:
  Ref<GameObject> hook_;  // the flying hook's object, once moved out
};

}  // namespace game
