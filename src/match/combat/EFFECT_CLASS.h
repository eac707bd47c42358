#pragma once
// Base of the hit and status effects that abilities spawn.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class PlayerDirection;

class EFFECT_CLASS : public Component {
 public:
  /// Binds the effect to the body it rides on, its fighter and its team.
  virtual void Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) = 0;
};

}  // namespace game
