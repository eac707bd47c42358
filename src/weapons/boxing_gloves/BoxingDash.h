#pragma once
// The dash punch: both gloves shoot along the aim for all but the last 121 steps, and each
// launches a punch projectile: glove 0's on the 10th step, glove 1's when 119 steps are left.
#include <array>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
struct AudioClip;
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace game {

class BoxingCont;

struct BoxingDashTuning {
  int travelWhileAbove = 120;  // the gloves travel while more steps than this are left
  int secondPunchAt = 119;     // steps left when glove 1's punch leaves
  int firstPunchAfter = 10;    // steps gone when glove 0's punch leaves
  float glove0Divisor = 1.2f;  // glove 0 travels at speedDash / this
  float punchImpulse = 25.f;   // N·s per unit of aim
  /// The shortest dash in which both gloves travel and both punches leave.
  static constexpr int MinDuration() { return 122; }
};
inline constexpr BoxingDashTuning kBoxingDash{};

class BoxingDash : public ABILITY_CLASS {
 public:
  BoxingCont* BoxGlove = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* dash = nullptr;
  ParticleConteneurRef ListPrefabEffect;  // the punch projectile by ability number
  std::array<Ref<GameObject>, 2> PropulsePunch{};
  std::array<Ref<Rigidbody2D>, 2> RbPropulsePunch{};
  bool FirstTime = false;
  float speedDash = 0;  // units/s of glove 1

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;

 private:
  void Launch(int i);
};

}  // namespace game
