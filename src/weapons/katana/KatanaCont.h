#pragma once
// The katana: a two-handed blade held by both hands, turned to the stick's side and pushed by
// the stick (`Rb`, scaled by `maniement`). Its power runs the template's ability and lights a
// fire along the blade.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

class Effect;

struct KatanaContTuning {
  float faceThreshold = 0.1f;  // stick x beyond which the blade turns to that side
  Color cooldown{1, 1, 1, 1};
};
inline constexpr KatanaContTuning kKatanaCont{};

class KatanaCont : public StandardWeaponCont {
 public:
  /// The grip's two hinges: to the first hand, then to the second.
  std::array<HingeJoint2D*, 2> handHinges{};
  /// The fire along the blade, bound to the holder at set-up; it goes out by itself.
  Effect* fire = nullptr;

  KatanaCont();
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void OnInitWeapon() override;
  void OnCooldownStep() override;
};

}  // namespace game
