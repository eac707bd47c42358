#pragma once
// Pulls a fighter that left every camera's view back towards a point (gravity off, or
// two-person survival).
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class GameManager;

struct RegroupTuning {
  float pull = 40.f;  // impulse per step towards dirAttir
};
inline constexpr RegroupTuning kRegroup{};

class Regroup : public Component {
 public:
  Regroup* RegroupScript = nullptr;
  GameManager* GameManag = nullptr;
  Rigidbody2D* corps = nullptr;
  Transform* dirAttir = nullptr;

  void Start() override;
  void FixedUpdate() override;
  void OnBecameInvisible() override;
  void OnBecameVisible() override;
};

}  // namespace game
