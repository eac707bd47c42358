#pragma once
// Puts a projectile on its team's ability layer when bullets are set to collide with walls.
#include "match/common/GameCommon.h"

namespace game {

class AdaptCollision : public Component {
 public:
  void Awake() override;
  void setLay();
};

}  // namespace game
