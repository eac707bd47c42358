#pragma once
// The hit detector of weapon blades, heads and projectiles: damages the struck fighter by the
// kind of part hit, knocks the struck body back, shows a burst in the holder's colour.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
class PointEffector2D;
class ParticleSystem;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class PlayerDirection;
class CharHP;
class GameManager;

/// Clash and hit clips of a detector (shared by several detectors).
struct ArmeObject {
  std::vector<const AudioClip*> soundClash;  // on striking a weapon
  std::vector<const AudioClip*> soundHit;    // on striking a body part
};

/// Name of the scene object whose audio source plays the hit sounds.
inline constexpr const char* kHitSoundObject = "HitSound";

struct CollisionWeaponTuning {
  float smallLimbFactor = 0.66f;
  float limbFactor = 0.5f;
  float headFactor = 0.83f;
  int damageRepeat = 5;      // steps before the same detector damages again
  int knockRepeat = 10;      // steps before it knocks back again
  float hitVolume = 0.7f;
};
inline constexpr CollisionWeaponTuning kCollisionWeapon{};

class CollisionWeapon : public Component {
 public:
  bool AttackOnlyEnnemy = false;
  bool BlueContact = false, RedContact = false, GreenContact = false, PurpleContact = false;
  /// Own burst template, used only when `hineriteExplPlayer` is false.
  std::string ColPartPrefab;
  Ref<GameObject> collision;  // the burst object in use
  PointEffector2D* impact = nullptr;
  int teamEffect = 0;
  Rigidbody2D* rbAutreCollider = nullptr;
  Rigidbody2D* Membre = nullptr;
  float chocpowerWeapon = 0, chocpowerTete = 0, chocpowerMember = 0, chocpowerSmallMember = 0;
  float TimeReCollision = 30;
  PlayerDirection* PlayerBout2 = nullptr;
  Rigidbody2D* CorpsDeAutreStick = nullptr;
  CharHP* AuJoueurHp = nullptr;
  float DAMAGE = 0;
  int TimeCollision = 0;
  AudioSource* source = nullptr;
  std::shared_ptr<const ArmeObject> Arme_Data;
  GameManager* gameState = nullptr;
  GameObject* Manager = nullptr;
  ParticleSystem* ls = nullptr;
  bool hineriteExplPlayer = true;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

  /// Takes the burst object (the holder's, or an own copy) and aims its effector at the
  /// teams `teamEffect` may push.
  void ChangeExplosMask(PlayerDirection* playdirPl);
  /// The side rule for a layer mask, for one kind of layer (L0..L3 of teams 0..3); also
  /// recolours the burst for the holder's side.
  int MaskEffect(int maskCopie, int pl1, int pl2, int pl3, int pl4);

  /// Impact strength from the squared speed of the detector's body.
  static float ImpactStrength(float sqrSpeed);
  /// The colour of the burst for team `team` (unchanged outside 0..3 is signalled by false).
  static bool SideColor(int team, Color& out);
  /// index = Range(0, Range(0, n)); -1 for an empty list.
  static int PickClip(int n);

 private:
  void Burst(float a, Vec2 p);
  void Play(const std::vector<const AudioClip*>& clips, float volume);
  bool PassesSideFilter(int layer) const;
};

}  // namespace game
