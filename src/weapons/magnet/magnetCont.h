#pragma once
// The magnet: hinged to one hand and pushed by the stick while it is held. After every cooldown
// it draws one of three powers (throw, grab, polarity field), shown by its indicator.
#include "match/combat/StandardWeaponCont.h"

namespace game {

class magnetCont : public StandardWeaponCont {
 public:
  /// The magnet's own sprite, in the holder's team colour.
  SpriteRenderer* spWeap = nullptr;
  /// One colour per team for `spWeap`.
  ColorShemeRef colTeam;

  magnetCont();
  void Start() override;
  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void OnInitWeapon() override;
  /// Only the magnet in hand is pushed: a thrown one flies on its own.
  void StickPush() override;
};

}  // namespace game
