#pragma once
// Turns its object endlessly, one turn a second clockwise: a decoration on the saw.
#include "match/common/GameCommon.h"

namespace game {

struct SawRotateTuning {
  float degreesPerTurn = -360.f;
  float secondsPerTurn = 1.f;
};
inline constexpr SawRotateTuning kSawRotate{};

class SawRotateItself : public Component {
 public:
  void Start() override { RotateSaw(); }
  /// Starts the endless turn.
  void RotateSaw();
};

}  // namespace game
