#pragma once
// What the abilities share whose powers set flames on their weapon and launch shots from it:
// the effects built once from the template list on the first firing (flames under the weapon,
// shots free in the world), each bound to the holder and hidden; a firing puts them at the
// ability's own pose. Nothing is restored after: the flames and shots end themselves.
#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace game {

struct FlameShotTuning {
  float flameTurn = -90.f;  // degrees: a flame template points along its own +y, the weapon along +x
};
inline constexpr FlameShotTuning kFlameShot{};

class FlameShotAbility : public ABILITY_CLASS {
 public:
  Ref<GameObject> arme;  // the weapon's object: parent of the flames
  Ref<Rigidbody2D> rb;   // the weapon's body: linked body of every effect
  Vec2 PowerHit{};       // the holder's aim at the firing
  Ref<PlayerDirection> playDir;
  int time = 0;  // physics steps left
  AudioSource* source = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  bool FirstTime = false;
  int numAb = 0;  // the power fired
  int TeamAbi = 0;
  float laserSpeed = 0;
  float fireSpeed = 0;

  void Awake() override;
  /// Counts `time` down and stops stepping at 0 or less; that step's power still runs.
  void FixedUpdate() override;

 protected:
  /// Holder, time, aim, numbers; stepping on.
  void Begin(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb);
  /// A new, bound and hidden instance of template `entry`: under `arme` when `onWeapon`, else
  /// at the scene root. Null when the template is missing.
  GameObject* MakeEffect(int entry, bool onWeapon);
  /// Moves `go` to the ability's position and rotation, turned by `turn` degrees.
  void Place(GameObject* go, float turn);
  /// A flame at the ability, turned to point along the weapon, shown.
  void ShowFlame(GameObject* flame);
  /// `shot` to the ability's pose turned by `turn`, shown, and pushed by `impulse`: from rest
  /// with `fromRest`, else added to the velocity it has (a shot still in flight is brought back
  /// and keeps its speed).
  void Launch(Rigidbody2D* shot, float turn, Vec2 impulse, bool fromRest = false);
  /// The power's part of a physics step, after the count.
  virtual void PowerStep() {}
};

}  // namespace game
