#pragma once
// Test play in the editor: the camera that follows the test character while a level is tried.
// The start, the stop and the advertisement timer are operations of the editor's controller.
#include "match/common/GameCommon.h"

namespace eng {
class Camera;
}  // namespace eng

namespace game {

/// On the editor's camera, switched on during test play only: eases toward the followed part
/// and the view size down to about 20.
class camMapEdi : public Component {
 public:
  Transform* player = nullptr;
  Camera* cam = nullptr;
  float xpos = 0, ypos = 0;
  float tailleCamera = 0;
  float speed = 4;

  void OnEnable() override;
  void Update() override;

 private:
  bool sized_ = false;  // the size is taken the first time only
};

/// On the test play's stick layer: shows the stick the single person's control reads, the left
/// one for a left-handed player.
class TestStickChoice : public Component {
 public:
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  void OnEnable() override;
};

}  // namespace game
