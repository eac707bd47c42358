#pragma once
// What the battle axe's three powers share: their fields and the start of `activated`.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class BattleAxedCont;

class BattleAxeAbility : public ABILITY_CLASS {
 public:
  BattleAxedCont* Axe = nullptr;
  Rigidbody2D* rbAxe = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  AudioSource* source = nullptr;
  const AudioClip* clip = nullptr;  // the power's sound
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> Flow;
  bool FirstTime = false;
  float speedDash = 0;  // force or impulse scale, given per power

  void Awake() override;

 protected:
  /// Holder, running time and aim; enables the power; builds `Flow` on first use.
  void BeginActivation(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb);
  void Play(float volume = 1.f) const;
};

struct BattleAxeAbilityTuning {
  Vec3 flowSpawn{0, 0.51f, 0};  // where a new effect object first appears
};
inline constexpr BattleAxeAbilityTuning kBattleAxeAbility{};

}  // namespace game
