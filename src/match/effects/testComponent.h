#pragma once
#include "match/common/GameCommon.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

/// Takes its object's box collider when the scene starts; nothing else.
class testComponent : public Component {
 public:
  BoxCollider2D* col = nullptr;
  void Start() override;
};

}  // namespace game
