#pragma once
// Marker components of a fighter's parts: no behaviour of their own.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

/// Index of this part's character in the fighter's colour string.
class memb : public Component {
 public:
  int num = 0;
};

/// Marks a fighter for searches by type.
class Human : public Component {};

/// Marks a fighter's outline sprites (removed or recoloured by the outline setting).
class Articulation : public Component {};

class VelocityPreserve : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  float Vit = 0;
  int Rep = 0;
};

}  // namespace game
