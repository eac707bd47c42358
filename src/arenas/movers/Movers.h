#pragma once
// Arena objects that move by counting frames or physics steps: a platform along waypoints and
// an object swinging back and forth.
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioClip;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

namespace game {

/// The object whose shown sprite keeps the time bomb from exploding.
inline constexpr const char* kTimeBombInhibitor = "BombInhibitor";

/// Moves toward its current waypoint at `moveSpeed` units/s each frame, then on to the next.
class PlatformPathFollow : public Component {
 public:
  std::vector<Transform*> waypoints;
  float moveSpeed = 2;
  int waypointIndex = 0;

  void Start() override;
  void Update() override;

 private:
  bool Usable();
  bool warned_ = false;
};

/// Turns `turnSpeed` degrees a step: a first sweep of 75 steps, then 150-step sweeps in turn.
class rotationCycle : public Component {
 public:
  float turnSpeed = 1;
  int time = 0;
  int sens = 0;

  void Start() override;
  void FixedUpdate() override;
};

/// Flashes green when touched and throws loose ground blocks back along the contact.
class blockrepul : public Component {
 public:
  eng::SpriteRenderer* Bloc = nullptr;
  float colorIntensity = 0;
  bool otherSprite = false;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  void FixedUpdate() override;
};

/// Counts down 25 to 29 s on its label, then explodes (unless the inhibiting object's sprite is
/// shown) and vanishes.
class TimeBomb : public Component {
 public:
  GameObject* Explosion = nullptr;
  eng::TextMesh* TimeBombe = nullptr;  // the countdown label, in the world by the bomb
  int timeToActivate = 0;
  eng::Rigidbody2D* rb = nullptr;
  eng::AudioSource* source = nullptr;
  const eng::AudioClip* PowerAbility = nullptr;
  bool explosion = false;

  void Start() override;
  void Bommbedelay();
};

}  // namespace game
