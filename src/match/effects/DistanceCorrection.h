#pragma once
// Keeps the pose its object had when enabled, and puts it back when disabled.
#include "match/common/GameCommon.h"

namespace game {

class DistanceCorrection : public Component {
 public:
  Vec2 InitPosition{};
  float InitRotation = 0;  // deg about z

  void Start() override { Store(); }
  void OnEnable() override { Store(); }
  void OnDisable() override {
    transform()->SetPosition(Vec3{InitPosition.x, InitPosition.y, 0});
    transform()->SetEulerZ(InitRotation);
  }

 private:
  void Store() {
    InitPosition = transform()->position().xy();
    InitRotation = transform()->eulerZ();
  }
};

}  // namespace game
