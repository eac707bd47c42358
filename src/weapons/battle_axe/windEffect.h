#pragma once
// Drives a wind area: its push starts at nothing and grows by 1/7 N each step, against the
// area's set direction, for as long as the area is shown.
#include "match/common/GameCommon.h"

namespace eng {
class AreaEffector2D;
}

namespace game {

struct WindEffectTuning {
  float growth = -7.f;  // steps per newton; negative: against the set direction
};
inline constexpr WindEffectTuning kWindEffect{};

class windEffect : public Component {
 public:
  float windPower = 0;  // steps since shown
  AreaEffector2D* ae = nullptr;

  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace game
