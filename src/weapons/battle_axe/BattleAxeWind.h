#pragma once
// The gust: a wind area set down at the head, turned along the aim; it ends by itself.
#include "weapons/battle_axe/BattleAxeAbility.h"

namespace game {

class BattleAxeWind : public BattleAxeAbility {
 public:
  float rotCor = 0;  // deg added to the aim's angle

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
};

}  // namespace game
