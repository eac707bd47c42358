#pragma once
// The throw: the sword leaves the hand spinning along the aim with no gravity and is drawn back
// by a pull that grows every step; it is caught near the hand from the 21st step. A fighter it
// strikes takes the sword into the struck part, and 2 s later the sword jumps halfway back to
// its owner. A throw that never comes back near the hand is caught at the hand after a time-out.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class LaserswordCont;

struct LaserswordLaunchTuning {
  float throwScale = 1.3f;     // impulse = aim x LaunchSpeed x this
  float pullStep = 0.01f;      // pull factor added per step
  float spinSqr = 20.f;        // it spins while farther than this (squared distance)
  int catchAfter = 20;         // steps out before a catch is possible
  float catchSqr = 25.f;       // squared distance to the hand that catches it
  float heldGravity = 1.5f;    // gravity scale once caught
  float speedCapSqr = 2500.f;  // above this squared speed the velocity is divided by 1.5
  float brake = 1.5f;
  float weaponKick = 0.5f;     // of the pull, as an impulse home, on striking a weapon
  float returnDelay = 2.f;     // s after striking a fighter, the jump back
  int flightTimeout = 300;     // steps out after which it is caught at the hand
};
inline constexpr LaserswordLaunchTuning kLaserswordLaunch{};

class LaserswordLaunch : public ABILITY_CLASS {
 public:
  LaserswordCont* lasersword = nullptr;
  Rigidbody2D* rbLasersword = nullptr;
  teleportable* telep = nullptr;  // on while thrown
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;  // counted down, not read
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* launch = nullptr;
  bool FirstTime = false;
  float LaunchSpeed = 0;
  float Veloce = 0;         // squared speed this step
  float returnSpeed = 0;    // pull factor
  float TimeLaunched = 0;   // steps since the throw
  float RotSpeed = 0;       // degrees per second
  bool Contact = false;     // struck a fighter during this throw
  /// Degrees between the hand and the sword when held (the hinge's rest pose).
  float holdAngle = 0;

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  /// Halfway back to the owner after a strike; nothing once the sword is back in the hand.
  void removeSaber();
  /// The sword is out of the hand.
  bool Thrown() const;

 private:
  Rigidbody2D* Hand() const;
  void Catch(Rigidbody2D* hand);
};

}  // namespace game
