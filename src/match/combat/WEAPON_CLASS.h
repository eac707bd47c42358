#pragma once
// Base of every weapon controller. It holds no fields: each controller declares its own
// (most derive from StandardWeaponCont, which carries the common set and the usual cycle).
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class PlayerDirection;

class WEAPON_CLASS : public Component {
 public:
  /// Starts the cooldown and the ability of power `numAbility`.
  virtual void activePower(int numAbility, int NumTeam) = 0;
  /// Fastens the weapon to `attachedMembre` of `playdirPl`, in limb slot `equipedPart`
  /// (0 first hand, 1 second hand, 2 first foot, 3 second foot, 4 both hands, 5 both feet).
  virtual void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                          int equipedPart) = 0;

  /// Which limbs a weapon takes whatever `equipedPart` says.
  enum class LimbClaim { BySlot, BothHands, BothFeet };
  /// The holder's limb-slot flags.
  struct LimbFlags {
    bool& main1eq;
    bool& main2eq;
    bool& pied1eq;
    bool& pied2eq;
  };
  /// Claims the limb slot; false (nothing claimed) when it is refused.
  static bool ClaimLimbSlot(LimbFlags flags, int equipedPart, LimbClaim claim = LimbClaim::BySlot);
  /// The team's weapon layer, or -1 for a team outside 0..3.
  static int WeaponLayerOf(int team);
  /// Weapon layer to the same team's ability layer (9->18, ...); other layers unchanged.
  static int AbilityLayerOf(int weaponLayer);
  /// Ability layer back to the weapon layer; other layers unchanged.
  static int WeaponLayerFromAbility(int abilityLayer);
};

}  // namespace game
