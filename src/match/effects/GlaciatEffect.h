#pragma once
// A freezing touch: the first fighter part to enter it freezes its fighter; it then hides.
#include "match/common/GameCommon.h"

namespace eng {
class Collider2D;
}

namespace game {

class GlaciatEffect : public Component {
 public:
  int TimeCongel = 0;  // physics steps of freeze given to the fighter

  void OnTriggerEnter2D(Collider2D* c) override;
};

}  // namespace game
