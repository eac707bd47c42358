#pragma once
// The freeze: the body's parts keep their angles to the reference part, control is off.
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

class CharHP;

class congelation : public Component {
 public:
  CharHP* charData = nullptr;
  int TimeCongel = 0;
  std::vector<float> relativeRot;  // degrees, per body of charData->allRb, relative to allRb[0]

  void Awake() override;
  void FixedUpdate() override;

  /// Freezes for `time` physics steps; a new call restarts the count and re-records the pose.
  void ActivCongel(int time);

 private:
  void SetControlEnabled(bool on);
};

}  // namespace game
