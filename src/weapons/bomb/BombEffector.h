#pragma once
// Shows its object's extra picture whenever the object is switched on.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

class BombEffector : public Component {
 public:
  Ref<GameObject> Effet;

  void OnEnable() override {
    if (GameObject* e = Effet.get()) e->SetActive(true);
  }
};

}  // namespace game
