#pragma once
// Hides its object shortly after any contact.
#include "match/common/GameCommon.h"

namespace game {

class DestroyOnHit : public Component {
 public:
  float TimeDestroy = 0.1f;  // s

  void OnCollisionEnter2D(const Collision2D&) override;
  void desactivate();
};

}  // namespace game
