#pragma once
// The arena arrows that repeat while held, and the arena previews they switch between.
#include "match/common/GameCommon.h"

namespace game {

class MenuManager;

/// On each arena preview: the arena number it shows (battle or survival numbering).
class map : public Component {
 public:
  int MapNum = 0;
  int LevelADebloquer = 0;  // not read
};

/// Press-and-hold on an arena arrow: a step at once, another after TIME_CLICK_MAX steps, then
/// at intervals 5 steps shorter each time, down to 10 steps.
class switchMaps : public Component {
 public:
  MenuManager* mm = nullptr;
  int timeClick = 0;
  int timeClickMax = 30;
  int TIME_CLICK_MAX = 30;  // physics steps
  bool startClick = false;
  int buttonCLick = 0;      // -1 back, 1 forward

  void onPress(int buttonNum);
  void onRelease(int buttonNum);
  void FixedUpdate() override;

 private:
  void StepHeld();
};

}  // namespace game
