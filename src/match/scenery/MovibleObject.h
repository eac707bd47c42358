#pragma once
// Shuttles its object along two legs and a pause, counting physics steps: the edited levels'
// moving platforms and the station's trains.
#include "match/common/GameCommon.h"

namespace game {

class MovibleObject : public Component {
 public:
  Vec2 Moove1{0, 0};  // units/s in the object's own axes
  int time1Max = 0, time1Actual = 0;
  Vec2 Moove2{0, 0};
  int time2Max = 0, time2Actual = 0;
  int timePauseMax = 0, timePauseActual = 0;
  int state = 3;        // 1 leg 1, 2 leg 2, 3 pause
  bool preset = false;  // keep the counters the scene gave

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void Restart();
  void Move(Vec2 v);
};

}  // namespace game
