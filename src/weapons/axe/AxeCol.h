#pragma once
// The axe head's trigger: tells the leap and slam what the head struck.
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
}

namespace game {

class AxeExplosion;

class AxeCol : public Component {
 public:
  AxeExplosion* axeAbility = nullptr;

  void OnTriggerEnter2D(Collider2D* c) override;
};

}  // namespace game
