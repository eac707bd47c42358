#pragma once
// A growth pickup: the first fighter to touch it grows by 30 % in x and y, once.
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
}

namespace game {

struct ColideResetJumpTuning {
  float growth = 1.3f;  // scale factor of x and y
};
inline constexpr ColideResetJumpTuning kColideResetJump{};

class ColideResetJump : public Component {
 public:
  bool mutation = true;
  GameObject* Stickman = nullptr;

  void OnTriggerEnter2D(Collider2D* c) override;
};

}  // namespace game
