#pragma once
// The hook's shot, on the flying hook: fired along the aim on its rope when stowed; it holds
// on what it strikes and draws the hand along the rope, is drawn home itself after a moment,
// and is stowed when it meets the launcher, after a flight that held nothing, or at once on
// lava. Every stow ends the cooldown.
#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class Collider2D;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

class GrappinCont;

struct GrappinShotTuning {
  float shotScale = 1.2f;        // impulse = aim x shootForce x this
  int flightSteps = 60;          // a flight that holds nothing is stowed after this
  int returnAfterHold = 30;      // steps of holding before the hook is drawn home
  int returnAfterWeapon = 10;    // the same after striking a weapon
  float stowSqr = 4.f;           // squared distance launcher-hook that stows it
  float handPullMin = 1.f, handPullMax = 3.f;    // clamp of d² in the hand's pull
  float hookPullMin = 1.f, hookPullMax = 2.f;    // and in the hook's way home
  float aimTurn = -90.f;         // degrees: the hook's tip is its +y
  float ropeZ = -2.f;
  // The flying hook's body: stowed, flying, holding (kg, 1/s).
  float mass = 0.1f, drag = 0.05f, angularDrag = 1.f;
  float flyGravity = 2.f;
  float holdMass = 0.5f, holdDrag = 3.5f;
};
inline constexpr GrappinShotTuning kGrappinShot{};

class GrappinShot : public ABILITY_CLASS {
 public:
  GrappinCont* grappin = nullptr;
  Rigidbody2D* rbStaticGrappin = nullptr;  // the stowed hook on the launcher
  Rigidbody2D* rbShotGrappin = nullptr;    // the flying hook, this object's body
  Vec2 PowerHit{};
  Transform* BaseGrappin = nullptr;        // the launcher end of the rope
  PlayerDirection* playDir = nullptr;
  int time = 0;
  LineRenderer* filDuGrappin = nullptr;
  float speed = 0;       // hand pull along the rope; negative draws the hand to the hook
  float shootForce = 0;  // launch strength
  /// Squared distance between `BaseGrappin` and the hook, this step.
  float Distance = 0;
  Collider2D* colGrabStatic = nullptr;
  SpriteRenderer* spGrabStatic = nullptr;
  Collider2D* colGrabShoot = nullptr;
  SpriteRenderer* spGrabShoot = nullptr;
  int GrabCount = 0;
  /// Stowed and ready to fire; on at the start.
  bool isGrab = true;
  /// Flight steps left before a stow; -2 when off.
  int timeGrab = -2;
  /// Holding steps left before the hook is drawn home; -2 when off.
  int timeReturnGrab = -2;
  AudioSource* source = nullptr;
  const AudioClip* LaunchGrab = nullptr;
  const AudioClip* ImpactGrab = nullptr;
  const AudioClip* RecupGrab = nullptr;
  bool FirstTime = false;
  int numAb = 0, TeamAbi = 0;
  int Cooldown = 0;
  /// The hook holds something.
  bool Contact = false;
  /// The hook is being drawn home.
  bool BGrabReturn = false;

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  /// Puts the hook away on the launcher, ready to fire.
  void StowHook();
  /// Readies the flying hook at the launcher, aimed along `PowerHit`.
  void LaunchHook();

 private:
  Rigidbody2D* Hand() const;
  /// A stow that also ends the cooldown.
  void StowAndReady();
  void SetRope() const;
  void Play(const AudioClip* clip) const;
};

}  // namespace game
