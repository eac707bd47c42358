#pragma once
// Small arena traps: a block that shrinks away once touched and a plate that drops into place.
#include "match/common/GameCommon.h"

namespace game {

/// Touched once, shrinks from scale 5.48 by 0.02 a step and is gone 272 steps later.
class chutebloc : public Component {
 public:
  float time = 0;      // current scale; 0 until touched
  bool color = false;  // not used

  void OnCollisionEnter2D(const Collision2D& col) override;
  void FixedUpdate() override;
};

/// 0.2 s after creation drops 8 to 10 units, comes forward 30 in depth and turns 45 degrees.
class plate : public Component {
 public:
  void Start() override;
  void Dep();
};

/// Marks a trap object; it has no behaviour of its own.
class VioetTrap : public Component {};

}  // namespace game
