#pragma once
// Plays its sound each time its object is shown.
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class soundProj : public Component {
 public:
  AudioSource* source = nullptr;
  const AudioClip* explose = nullptr;
  float vol = 1;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
