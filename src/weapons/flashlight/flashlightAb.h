#pragma once
// The flashlight's beam: a ray along the torch that stops at the first opponent body, weapon or
// ground it meets, and pushes and hurts an opponent's body a little on every step. The torch
// cannot turn during the first steps of the beam.
#include <cstdint>

#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class LineRenderer;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;

struct FlashlightBeamTuning {
  float length = 50.f;       // units along the torch's local down axis
  float push = 10.f;         // impulse per step on a struck body part, N·s
  float damage = 0.0055f;    // health per step, before the damage multiplier
  int steadySteps = 20;      // the torch's rotation is locked this long
  int steadyCycle = 10;      // the lock counter's later period (no effect)
};
inline constexpr FlashlightBeamTuning kFlashlightBeam{};

class flashlightAb : public ABILITY_CLASS {
 public:
  Rigidbody2D* rb = nullptr;  // the torch: origin and axis of the beam
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  AudioSource* source = nullptr;
  const AudioClip* fire = nullptr;
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  int timeSteady = 0;
  LineRenderer* eclair = nullptr;
  Transform* point = nullptr;  // marker at the beam's far end
  Ref<Rigidbody2D> rbColl;     // the body struck by this step's cast
  Ref<GameObject> hitParent;   // parent of the collider struck last
  Ref<CharHP> charHit;         // health record on `hitParent`
  uint32_t layertouch = 0;
  GameManager* gameState = nullptr;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// Casts the beam once from `start` along `v`; true when it struck something.
  bool traceRay(Vec3 start, Vec3 v);
  /// Bodies, weapons and abilities of every team but `team`, and the ground and loose blocks.
  static uint32_t BeamMask(int team);
  /// The torch's local down axis, where the beam goes.
  Vec2 Axis() const;

 private:
  void Stop();
  bool rotationHeld_ = false;  // this beam froze the torch's rotation
};

}  // namespace game
