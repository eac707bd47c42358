#pragma once
// The football: a weapon strike pushes it on the next step, a goal starts the kick-off reset,
// and it takes the colour of the side that touched it last.
#include <array>

#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
class AudioClip;
class SpriteRenderer;
class TrailRenderer;
struct Collision2D;
}  // namespace eng

namespace game {

class footballManager;
class RestartFootMatch;

struct BallFootTuning {
  int strikeSteps = 5;          // steps a weapon strike holds off the next one
  float strikeImpulse = 0.5f;   // share of the striking weapon's velocity given as impulse
  float limbShare = 1 / 3.f;    // share of a body part's velocity added on contact
  float speedLimitSq = 1000;    // squared speed above which the ball bleeds speed
  float speedBleed = 1.02f;     // velocity divided by this each step above the limit
  float markDelay = 1.f;        // s between a goal contact and its count
};
inline constexpr BallFootTuning kBallFoot{};

class ballFoot : public Component {
 public:
  footballManager* fbManag = nullptr;
  RestartFootMatch* restMatch = nullptr;
  Rigidbody2D* rb = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* contactSol = nullptr;
  const AudioClip* goalSound = nullptr;
  const AudioClip* hitSound = nullptr;
  std::array<GameObject*, 2> BUT{};  // goal flashes: [0] the goal at x > 0, [1] the other
  Vec2 dirShoot{};
  int timeShoot = 0;
  float vel = 0;
  std::array<SpriteRenderer*, 3> sp{};  // neutral, team 0, team 1
  TrailRenderer* ps = nullptr;

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

  void Mark();
  void setBallColor(int num);
};

}  // namespace game
