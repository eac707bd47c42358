#pragma once
// Leaves a follow-up object (a blast, a puff) where its object disappears.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class activeWhenDesactivate : public Component {
 public:
  Ref<GameObject> ObjectActivable;
  bool RotAdapt = true;
  bool rot_0 = false;
  bool sound = false;
  AudioSource* source = nullptr;
  const AudioClip* SoundEnd = nullptr;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace game
