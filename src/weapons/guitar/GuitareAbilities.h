#pragma once
// The guitar's one ability, carrying its three powers, each an effect set down at the spawn
// point with its own sound: 0 (attack) on the guitar, locking the guitar's turn for a while;
// 1 (rising) free in the world, following the spawn point while the power lasts; 2 (staying)
// on the guitar. The effects are made at the first firing, reused, and end themselves.
#include <vector>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

struct GuitarPowerTuning {
  int powers = 3;
  int lockStart = 80;  // the lock counter; the turn comes back when it reaches 1 (79 steps)
};
inline constexpr GuitarPowerTuning kGuitarPower{};

enum GuitarPower : int { kGuitarAttack = 0, kGuitarRising = 1, kGuitarStaying = 2 };

class GuitareAbilities : public ABILITY_CLASS {
 public:
  GameObject* arme = nullptr;  // the guitar's object: parent of the attack and staying effects
  Rigidbody2D* rb = nullptr;   // the guitar's body: linked to the effects, its turn locked by the attack
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  Transform* SpawnPoint = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* PowerAbilityMONTE = nullptr;   // rising
  const AudioClip* PowerAbilitySTAGNE = nullptr;  // staying
  const AudioClip* PowerAbilityATTACK = nullptr;  // attack
  ParticleConteneurRef ListPrefabEffect;          // entries 0..2: the powers' templates
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  std::vector<Ref<GameObject>> bullets = std::vector<Ref<GameObject>>(kGuitarPower.powers);
  int TimeBlock = kGuitarPower.lockStart;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// Whether the power fired last is still running.
  bool running() const { return running_; }
  /// Whether the attack's turn lock is on.
  bool locked() const { return lockHeld_; }

 private:
  void MakeEffects();
  void Unlock();
  bool running_ = false;
  bool lockHeld_ = false;  // the attack froze the guitar's turn and has not lifted it yet
};

}  // namespace game
