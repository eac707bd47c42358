#pragma once
// The flurry: one glove at a time leaves its hand and flies along the aim while the other is
// pulled back to its hand; they swap every `timeReverse` steps. A hit recoils the holder.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
struct AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

class BoxingCont;

struct BoxingFlurryTuning {
  float stunBras = 20.f;    // the holder's arms stay off the stick meanwhile
  float volume = 0.4f;
  float strikeSpeed = 30.f; // units/s along the aim given to what a glove strikes
  Color running{1, 0, 0, 1};
};
inline constexpr BoxingFlurryTuning kBoxingFlurry{};

class clawMuliAttack : public ABILITY_CLASS {
 public:
  BoxingCont* clawC = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* punch1 = nullptr;
  const AudioClip* punch2 = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  bool FirstTime = false;
  float DefaultSpeedDash = 0, DefaultSpeedBras = 0;  // N per unit of aim
  int DefaulttimeReverse = 0;
  float speedDash = 0, speedBras = 0;  // positive while glove 0 punches
  int timeReverse = 0;
  int timeProg = 0;
  float speedAdv = 0;       // N per unit of aim on the torso
  float autoKnockBack = 0;  // units/s taken off the body per unit of aim after a hit
  bool autoKnock = false;
  float upF = 0;            // N up on each hand

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  /// The flurry was cut short (the holder's scripts stopped): both gloves back on their hinges.
  void OnDisable() override;
  /// A glove struck: the holder recoils on the next step.
  void punchKnockBack() { autoKnock = true; }
  bool running() const { return running_; }

 private:
  void Swap();
  /// Both hinges on and both flows off.
  void Rehinge();
  bool running_ = false;
};

/// On each glove: its contacts during a flurry push what it strikes along the aim.
class multiHitCol : public Component {
 public:
  clawMuliAttack* clawAttack = nullptr;
  void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace game
