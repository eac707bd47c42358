#pragma once
// One foot: while it stands on the ground it pushes the body it holds up, and it keeps the
// fighter's ground timer.
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
struct Collision2D;
}

namespace game {

class PlayerDirection;

struct PiedTuning {
  float groundPush = 5.5f;   // units/s of push on ground, plus puissanceJump
  float wallPush = 25.f;     // units/s of push on a wall
  int wallStartTime = 85;    // a wall push starts late: it lasts 16 steps
  int pushSteps = 100;       // the push stops when TimeControll exceeds this
  int groundTimer = 100;     // ColTime given at a contact change
};
inline constexpr PiedTuning kPied{};

class Pied : public Component {
 public:
  /// The body held up while the foot stands.
  Rigidbody2D* rg = nullptr;
  Rigidbody2D* rgPied = nullptr;
  Vec2 jump{};  // push velocity, units/s
  bool haut = false;
  float puissanceJump = 0;  // extra push on the ground, units/s
  bool IsPlayer = false;
  PlayerDirection* DirectionJoueur = nullptr;
  int TimeControll = 0;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnCollisionExit2D(const Collision2D& c) override;
};

}  // namespace game
