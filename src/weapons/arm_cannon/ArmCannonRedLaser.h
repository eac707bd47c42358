#pragma once
// The red power: a charged laser. For the first 40 steps it turns the cannon to the aim, pushes
// it along the aim, holds the fighter back (its main bodies lose a third of their speed each
// step) and keeps the charge glow on the muzzle; on the 39th it fires the laser against the aim
// with a kick on the cannon and a flash.
#include "engine/core/Ref.h"
#include "match/combat/PooledShotAbility.h"

namespace game {

struct ArmCannonRedLaserTuning {
  int chargeSteps = 40;   // steps of the charge
  int fireStep = 39;      // the step of the charge that fires
  float holdBack = 1.5f;  // velocity divisor of the holder's main bodies while charging
  float turnOffset = 90.f;  // degrees added to the aim angle: the cannon and laser run along y
  float kick = -0.5f;     // firing impulse on the cannon, times recoilForce along the aim
  float prepVolume = 1.f, shotVolume = 0.7f;
};
inline constexpr ArmCannonRedLaserTuning kArmCannonRedLaser{};

/// `bullets` holds the laser (entry 0 of `ListPrefabEffect`); entry 1 is the charge glow, whose
/// first child is the firing flash.
class ArmCannonRedLaser : public PooledShotAbility {
 public:
  int timeMax = 0;  // the running time given at activation
  const AudioClip* prep = nullptr;  // the charge sound
  Ref<GameObject> LaserPrep;    // the charge glow
  Ref<GameObject> LaserEffect;  // the firing flash, at the scene root
  float recoilForce = 0;        // the charge push and the firing kick
  float defaultRot = 90.f;      // not read
  Vec2 defaultpos{};            // not read

  /// The shortest running time that charges fully and fires.
  static constexpr int kShortestDuration = kArmCannonRedLaser.chargeSteps;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;

  Rigidbody2D* Laser() const { return Bullet(0); }

 private:
  void Fire(float angle);
};

}  // namespace game
