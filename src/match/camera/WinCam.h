#pragma once
// The winner camera: a short slow motion, then a glide onto the winner with a growing gain.
#include "match/common/GameCommon.h"

namespace eng {
class Camera;
}

namespace game {

struct WinCamTuning {
  float slowTimeScale = 0.5f;
  float normalStep = 0.02f;   // s, physics step outside the slow motion
  float minSize = 11.f;       // the follow never zooms below this
  float speedStep = 0.15f;    // follow gain added per physics step
  float speedMax = 7.f;
};
inline constexpr WinCamTuning kWinCam{};

class WinCam : public Component {
 public:
  Transform* player = nullptr;
  Camera* cam = nullptr;
  float xpos = 0, ypos = 0;
  float tailleCamera = 0;
  float speed = 0;
  /// Physics steps counted from this scene value: the slow motion lasts until it reaches 2.
  int time = -40;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
