#pragma once
// Grows its object faster and faster while enabled; back to rest size when disabled.
#include "match/common/GameCommon.h"

namespace game {

class expandT : public Component {
 public:
  Vec3 startTaille{1, 1, 1};  // rest scale
  float grow = 0;             // growth acceleration, scale units per step²
  float growStep = 0;         // current growth per step (0 at rest)

  void Start() override { startTaille = transform()->localScale(); }
  void FixedUpdate() override;
  void OnDisable() override;
};

}  // namespace game
