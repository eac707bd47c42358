#pragma once
// The double shot: both blade tips charge for 39 steps, then each fires a laser; joined the two
// leave opposite ways along the aim, apart both leave against it, and the holder recoils from
// both. The blades hold their rotation while charging.
#include <array>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/RotationLocks.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
}  // namespace eng

namespace game {

class SaberCont;

struct SaberDoubleShotTuning {
  int fireStep = 39;    // the lasers leave on this step of the shot
  int followSteps = 40; // the charges ride on the tips while fewer steps than this have gone
  float recoil = 2.f;   // the holder takes minus this times each laser's velocity, as an impulse
};
inline constexpr SaberDoubleShotTuning kSaberDoubleShot{};

class saberDoubleShot : public ABILITY_CLASS {
 public:
  SaberCont* saberC = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  int timeMax = 0;
  std::array<Transform*, 2> SpawnPoint{};  // the tip of each blade
  AudioSource* source = nullptr;
  ParticleConteneurRef ListPrefabEffect;  // entry 0 the laser; entry 1 the charge, its first child the flash
  bool FirstTime = false;
  std::array<Ref<Rigidbody2D>, 2> Laser{};
  std::array<Ref<GameObject>, 2> LaserPrep{};
  std::array<Ref<GameObject>, 2> LaserEffect{};
  int TeamAbi = 0;
  float SpeedBullet = 0;  // impulse per unit of aim
  bool stance = false;

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void OnDisable() override { blades_.Release(); }

 private:
  void Build();
  void Fire();
  static void PlaceAt(GameObject* go, const Transform* at, float eulerZ);
  /// The blades' rotation this shot froze.
  RotationLocks blades_;
};

}  // namespace game
