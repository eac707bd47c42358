#pragma once
// The older stand-alone shuriken, as far as its stars read it: the power level of its throws.
#include "match/common/GameCommon.h"

namespace game {

struct ShurikenTuning {
  int startPowerLevel = 2;  // set when the scene starts
};
inline constexpr ShurikenTuning kShuriken{};

class Shuriken : public Component {
 public:
  int powerLevel = 0;

  void Start() override { powerLevel = kShuriken.startPowerLevel; }
};

}  // namespace game
