#pragma once
// The portal gun: a one-hand gun the hand alone carries. Its one power fires the two portal
// shots in turn.
#include "match/combat/StandardWeaponCont.h"

namespace game {

inline constexpr Color kPortalGunCooldownColor{0.8f, 0.8f, 0.8f, 1};

class PortalGunCont : public StandardWeaponCont {
 public:
  PortalGunCont() { cooldownColor = kPortalGunCooldownColor; }

 protected:
  // The indicator keeps its template colour until the first cooldown ends.
  void OnSceneStart() override {}
};

}  // namespace game
