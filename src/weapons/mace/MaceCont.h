#pragma once
// The mace: a one-hand club with a spiked head in its team's colour, pushed by the stick; one
// power, a slam that throws the holder up, drives it down and sends an ice path along the ground.
#include "match/combat/StandardWeaponCont.h"

namespace game {

struct MaceCycleTuning {
  Color cooling{0.2f, 0.2f, 0.2f, 1};
};
inline constexpr MaceCycleTuning kMaceCycle{};

class MaceCont : public StandardWeaponCont {
 public:
  ColorShemeRef colTeam;
  SpriteRenderer* spTeam = nullptr;

  MaceCont();

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // set-up gave the colours
};

}  // namespace game
