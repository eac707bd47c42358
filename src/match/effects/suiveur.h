#pragma once
// Floats after another object, `delay` units above it, closing a fixed part of the gap each step.
#include "match/common/GameCommon.h"

namespace game {

class suiveur : public Component {
 public:
  Ref<GameObject> Joueur;  // the followed object
  float xpos = 0, ypos = 0;  // current follow speeds, units/s
  float delay = 0;           // vertical offset kept above the followed object
  float speed = 0;           // follow gain, 1/s

  void FixedUpdate() override;
};

}  // namespace game
