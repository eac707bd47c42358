#pragma once
// The whirl: the fighter is thrown along the aim with its torso kept upright while the head
// spins round the hand; the stick does not steer the body meanwhile.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class HammerCont;

struct HammerRotationTuning {
  float launch = 100.f;      // impulse along the aim
  float fallCancel = -5.f;   // impulse per unit of falling speed, before the launch
  float fallBrake = -20.f;   // force per unit of falling speed, each step in the air
  float armStun = 20.f;      // the holder's arm ignores the stick while this is set
  Vec3 flowOffset{0, 0.51f, 0};
};
inline constexpr HammerRotationTuning kHammerRotation{};

class HammerRotation : public ABILITY_CLASS {
 public:
  HammerCont* hammer = nullptr;
  Rigidbody2D* rbhammer = nullptr;
  Rigidbody2D* rbmanche = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  AudioSource* source = nullptr;
  const AudioClip* rotSound = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> Flow;
  bool FirstTime = false;
  float RotationSpeed = 0;  // spin force

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

 private:
  void End();
  Ref<Rigidbody2D> chest_, pelvis_;
  bool froze_[2] = {};  // which of the two the whirl froze itself
};

}  // namespace game
