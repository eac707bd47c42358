#pragma once
// The throw: the boomerang leaves the hand spinning along the aim with heavier hits and is
// drawn back harder the longer it flies; a hit on a fighter or a weapon lets it pass through
// everything for a moment and kicks it homeward; it is caught near the hand, which ends the
// cooldown. A flight that never comes back near the hand ends at the hand after a time-out.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class BoomerangCont;

struct BoomerangLaunchTuning {
  float throwScale = 1.3f;       // impulse = aim x LaunchSpeed x this
  float spinScale = 5.f;         // torque = LaunchSpeed x this, over one step
  float outWeapon = 13.f, outDamage = 0.14f;     // hit values while out
  float heldWeapon = 11.5f, heldDamage = 0.075f; // hit values after a catch
  int catchFrom = 21;            // steps out before a catch is possible
  float catchSqr = 25.f;         // squared distance to the hand that catches it
  int growFrom = 36;             // steps out before the recall factor grows
  float growStep = 0.055f;       // recall factor added per step from then on
  int nearFrom = 40;             // steps out after which the near pull acts
  float nearSqr = 100.f;         // squared distance inside which it acts
  float nearTop = 150.f, nearDivisor = 30.f;     // near pull = (top - d²) / divisor x pull
  float speedCapSqr = 2500.f;    // above this squared speed the velocity is divided by 1.5
  float brake = 1.5f;
  int passSteps = 20;            // pass-through counter set by a hit
  int passEnd = 2;               // back on the weapon layer when the counter is down to this
  int kickAfterFighter = 80;     // kick counter set by a hit on a fighter
  int kickAfterWeapon = 40;      // by a hit on a weapon, and again after every kick
  int kickAt = 2;                // the kick fires when the counter comes down to this
  float kickDivisor = 1.5f;      // kick impulse = to hand x pull / this
  float fighterPushDivisor = 2.5f;
  float weaponPushScale = 0.5f;
  int retakeAfterHit = 18;       // steps-out count raised to this by a hit
  int flightTimeout = 250;       // steps out after which it is caught at the hand
  Vec3 flashSpawn{0, 0.51f, 0};  // where the hit flash is first made
};
inline constexpr BoomerangLaunchTuning kBoomerangLaunch{};

class BoomerangLaunch : public ABILITY_CLASS {
 public:
  BoomerangCont* boomerang = nullptr;
  Rigidbody2D* rbBoomer = nullptr;  // given to the hit flash's effect
  teleportable* telep = nullptr;    // on while the boomerang flies
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* launchBoomerang = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> MiniExplose;
  bool FirstTime = false;
  float LaunchSpeed = 0;
  /// Steps since the throw (raised by hits); reset by the catch.
  int timeToRetakeBoomerang = 0;
  float Veloce = 0;
  /// Steps left on the pass-through layer.
  int TimeRepear = 0;
  /// Countdown to the next homeward kick.
  int timeRecoverBoomerang = 0;

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  /// Back in the hand: hinge on, cooldown over, held hit values, throw off.
  void Catch();

 private:
  bool Out() const;
  Rigidbody2D* Body() const;
  void SetHitValues(float weapon, float damage) const;
  /// Passes through everything for a while, shows the flash at `point`, is pushed home by
  /// `push` and may be caught sooner.
  void PassThrough(Vec2 point, int kickCount, float push);
};

}  // namespace game
