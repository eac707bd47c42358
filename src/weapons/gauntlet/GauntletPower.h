#pragma once
// The gauntlet's one ability, carrying all five powers: 0 a field on the fist, 1 a shot against
// the aim, 2 and 3 effects set down at the fist, 4 a fast ray against the aim. The five effect
// objects are made at the first firing and reused; each ends itself.
#include <vector>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

struct GauntletPowerTuning {
  int powers = 5;
  Vec2 fieldAt{0, 1.3f};  // the field's place on the fist, local units
  float soundVolume = 0.4f;
};
inline constexpr GauntletPowerTuning kGauntletPower{};

/// Which entry of which list holds power n's object.
enum GauntletPowerIndex : int { kField = 0, kShot = 1, kSetDownA = 2, kSetDownB = 3, kRay = 4 };

class GauntletPower : public ABILITY_CLASS {
 public:
  GameObject* arme = nullptr;  // the gauntlet's object: parent of every effect
  Rigidbody2D* rb = nullptr;   // the gauntlet's body: linked to the effects, moved by the recoil
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  Transform* SpawnPoint = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* ability = nullptr;
  ParticleConteneurRef ListPrefabEffect;  // entries 0..4: the five powers' templates
  std::vector<Ref<Rigidbody2D>> bullets = std::vector<Ref<Rigidbody2D>>(kGauntletPower.powers);  // 1, 4
  std::vector<Ref<GameObject>> Champ = std::vector<Ref<GameObject>>(kGauntletPower.powers);      // 0, 2, 3
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  float SpeedBullet = 0;
  float SpeedRay = 0;
  float recoilForce = 0;
  bool Recoil = false;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// The object of power `n`, or null before the first firing.
  GameObject* ObjectOf(int n) const;
  /// Whether the lists can hold every power (checked when the template is built).
  bool ListsComplete() const;

 private:
  void MakeEffects();
  void Fire(Rigidbody2D* shot, float speed);
};

}  // namespace game
