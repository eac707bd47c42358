#pragma once
// The lollipop's power: a dash along the aim with the lollipop in front. A fighter met on the way
// is grabbed and carried through a long swing, the lollipop hitting softer and the holder taking
// less damage meanwhile; a weapon met instead throws the holder back, and 40 steps later a blast
// leaves along the aim of that moment.
#include <array>

#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class CharHP;
class CollisionWeapon;
class LollipopCont;

struct LollipopGrabTuning {
  float startKick = 2.f;        // times the aim, added to every body's velocity
  float dashForce = 500.f;      // times the aim, on the lollipop during the first steps
  float endSlow = 5.f;          // body velocities divided by this when a dash meets nothing
  float swingForce = 50.f;      // relative force on hand, arm and lollipop
  int swingSteps = 90;
  int liftUntil = 80;           // the holder's body is lifted while the swing counter is above this
  float liftBack = 5.f;         // units/s against the aim, and up:
  float liftUp = 15.f;
  int carryUntil = 30;          // the grabbed torso is carried while the counter is at least this
  float carrySqrSpeed = 400.f;  // the lollipop slows above this squared speed, speeds up below
  float carryFactor = 1.5f;
  float swingDamage = 0.022f;
  float holderDamRedu = 0.85f;
  float damReduFloor = 0.1f;    // a reduction at or below this is left alone
  int recoilSteps = 40;
  float recoilKick = 50.f;      // times the aim, backwards on the holder's bodies
  float recoilForce = 10.f;     // times the aim, backwards, each recoil step
  float blastImpulse = 250.f;   // times the aim of the moment
  float stunBras = 1000.f;
  float turnBehind = 180.f;     // head and body turned this far from the lollipop, degrees
  float dashVolume = 0.4f;
};
inline constexpr LollipopGrabTuning kLollipopGrab{};

/// Template entries of the lollipop's effects.
namespace LollipopEffect {
inline constexpr int kPunch = 0, kShot = 1, kBlast = 2;
}

class LollipopGrab : public ABILITY_CLASS {
 public:
  LollipopCont* Lollip = nullptr;
  Rigidbody2D* rbLollip = nullptr;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  bool FirstTime = false;
  const AudioClip* dashAbility = nullptr;
  const AudioClip* prepShot = nullptr;
  const AudioClip* Shot = nullptr;
  int PowerAb = 0;
  Ref<Rigidbody2D> bras, main;
  bool Dash = false, Attack = false;
  int TimeDash = 5;
  int TimeEndDash = 40;
  int RotateTime = 0;
  bool grab = false;
  Ref<CharHP> CharData;
  std::array<Ref<Rigidbody2D>, 2> parts;
  bool recul = false;
  Ref<GameObject> effectPunch, effectShot;
  float DashReculBras = 0;
  CollisionWeapon* weapData = nullptr;
  Ref<CharHP> grabStick;
  Ref<Rigidbody2D> blast;
  /// The hit detector's damage as the template sets it.
  float baseDam = 0;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// A swing runs and its lowered damage and reduction are in force.
  bool Lowered() const { return lowered_; }

 private:
  void FirstUse(PlayerDirection* pd, int team);
  void Grab(const Collision2D& c);
  void Recoil();
  void DashStep();
  void SwingStep();
  void RecoilStep();
  void TurnBehind();
  void BalanceOn();
  void SlowAll(float divisor);
  /// Puts back what a swing lowered, and a recoil's freeze.
  void Restore();
  void ShowEffect(Ref<GameObject>& fx, bool on);
  void Play(const AudioClip* clip, float volume = 1.f);

  bool lowered_ = false;
  float heldDamRedu_ = 1.f;
  bool frozen_ = false;
  RigidbodyConstraints2D heldConstraints_{};
};

}  // namespace game
