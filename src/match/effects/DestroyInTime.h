#pragma once
// Hides its object a fixed number of physics steps after it is enabled. Also a marker: the
// delayed teleport and the stuck-fighter rescue leave bodies that carry it alone.
#include "match/common/GameCommon.h"

namespace game {

class DestroyInTime : public Component {
 public:
  int time = 0;             // steps since enabled; others may set it negative to lengthen the life
  int timeToDesactive = 0;  // life, physics steps

  void OnEnable() override { time = 0; }
  void FixedUpdate() override;
};

}  // namespace game
