/*
 * Decides whether a limb is free for a weapon and translates between teams, weapon layers and
 * ability layers. A claim either marks each slot it needs or changes nothing and returns false.
 */
#include "match/combat/WEAPON_CLASS.h"

namespace game {

bool WEAPON_CLASS::ClaimLimbSlot(LimbFlags f, int equipedPart, LimbClaim claim) {
  // The claim kind overrides the part passed in, so a two-handed weapon offered to part 0 is still
  // handled as 4.
  if (claim == LimbClaim::BothHands) equipedPart = 4;
  if (claim == LimbClaim::BothFeet) equipedPart = 5;
  switch (equipedPart) {
    case 0:
      if (f.main1eq) return false;
      f.main1eq = true;
      return true;
    case 1:
      if (f.main2eq) return false;
      f.main2eq = true;
      return true;
    case 2:
      if (f.pied1eq) return false;
      f.pied1eq = true;
      return true;
    case 3:
      if (f.pied2eq) return false;
      f.pied2eq = true;
      return true;
    case 4:
      // Both hands are tested before either is marked, so a refusal never leaves one hand taken.
      if (f.main1eq || f.main2eq) return false;
      f.main1eq = f.main2eq = true;
      return true;
    case 5:
      // Only the first foot decides, as the boots expect.
      if (f.pied1eq) return false;
      f.pied1eq = f.pied2eq = true;
      return true;
    default:
      return false;
  }
}

int WEAPON_CLASS::WeaponLayerOf(int team) {
  if (team < 0 || team > 3) return -1;
  return Layers::kWeapon[static_cast<size_t>(team)];
}

int WEAPON_CLASS::AbilityLayerOf(int weaponLayer) {
  int t = Layers::TeamOfLayer(weaponLayer, Layers::kWeapon);
  // A layer that belongs to no team's weapons is handed back unchanged.
  return t < 0 ? weaponLayer : Layers::kWeaponAbility[static_cast<size_t>(t)];
}

int WEAPON_CLASS::WeaponLayerFromAbility(int abilityLayer) {
  int t = Layers::TeamOfLayer(abilityLayer, Layers::kWeaponAbility);
  return t < 0 ? abilityLayer : Layers::kWeapon[static_cast<size_t>(t)];
}

}  // namespace game
