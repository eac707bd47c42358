#pragma once
// The football arena's moving pieces: the score panel that drops in, the barriers that go up
// and down, and the stadium backdrop.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

/// The score panel drops in from 20 units above when enabled and leaves again at once.
class screenAppearFoot : public Component {
 public:
  Vec3 appPoint{};
  Vec3 velocity{};
  float speed = 0.15f;  // s of smoothing
  bool arrive = false;

  void OnEnable() override;
  void FixedUpdate() override;
};

struct BarrierFootTuning {
  float top = 12.5221f;  // local y where a rising barrier turns back
  float bottom = 4.69f;  // local y where a falling one turns back
};
inline constexpr BarrierFootTuning kBarrierFoot{};

/// A barrier shuttling up and down between two heights.
class BarrierFoot : public Component {
 public:
  Rigidbody2D* rb = nullptr;
  Vec2 dir{0, 1};
  bool up = false;
  float speed = 3.f;  // units/s

  void FixedUpdate() override;
};

/// The stadium backdrop rises and sinks in an 18 s cycle while its neon flares and fades.
class StadeManager : public Component {
 public:
  GameObject* neonFire = nullptr;
  GameObject* background = nullptr;

  void Start() override;
  void MoveStadiumUp();
  void MoveStadiumDown();
};

}  // namespace game
