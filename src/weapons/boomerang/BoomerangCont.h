#pragma once
// The boomerang: hinged to one hand by a tip, held at a fixed angle by the side the stick
// points to, always pulled toward the hand; one power, the throw. No indicator.
#include "match/combat/StandardWeaponCont.h"

namespace game {

class BoomerangLaunch;

struct BoomerangHoldTuning {
  float dropOnSetUp = 3.25f;         // units the boomerang is let down from the hand
  float sideDeadZone = 0.1f;         // stick x inside this keeps the last side
  Vec2 anchorRight{0.804f, -0.32f};  // the held tip, on the boomerang, aiming right
  float angleRight = 90.f;           // held angle, degrees (both hinge limits)
  float angleLeft = -30.f;
  float recallDivisor = 60.f;        // the recall force is d² / this times the pull
};
inline constexpr BoomerangHoldTuning kBoomerangHold{};

class BoomerangCont : public StandardWeaponCont {
 public:
  /// The throw; on exactly while the boomerang is out.
  BoomerangLaunch* LaunchGrappin = nullptr;
  /// Recall strength.
  float retrunspeed = 0;
  /// Squared distance between hand and boomerang, this step.
  float Distance = 0;
  /// Growing factor of the recall; 1 at the start and at each throw.
  float SpeedReturnFactor = 1;
  /// The holder's weapon layer, kept at set-up.
  int InitialLayer = 0;

  void activePower(int numAbility, int NumTeam) override;
  ABILITY_CLASS* AbilityFor(int n) const override;
  /// The boomerang is in the hand (the throw is off).
  bool InHand() const;
  /// Hand minus boomerang, or zero without a hand.
  Vec2 ToHand() const;

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override {}
  /// Replaces the stick push: the distance, the held angle and the recall, every step.
  void StickPush() override;

 private:
  /// Holds the boomerang by the tip and at the angle of side `s` (+1 right, -1 left).
  void HoldSide(float s);
};

}  // namespace game
