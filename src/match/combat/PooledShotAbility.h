#pragma once
// What every shooting ability shares: a pool of projectiles built on the first activation and
// reused for the rest of the match (nothing is created or destroyed per shot), the common start
// of `activated`, and the step timer. A projectile is idle while its object is switched off;
// it returns to the pool by switching itself off (its own timed life or hit logic).
#include <string>
#include <vector>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class EFFECT_CLASS;

/// How `InstanteProjectil` orients and pushes a shot; abilities that fire the same way share it.
struct ShotAim {
  float defaultRot = 90.f;  // degrees added to the shot's orientation
  Vec2 defaultpos{};        // offset in the shot's own axes, after it is oriented
  bool DirArme = false;     // orient and push by the muzzle instead of the aim
  float xRatioRel = 0.f, yRatioRel = 0.f;  // push direction in the shot's own axes with DirArme
  bool alongAim = false;    // without DirArme: pushed along the aim instead of against it
};

class PooledShotAbility : public ABILITY_CLASS {
 public:
  /// The weapon object: parent of the pool when the ability parents it.
  Ref<GameObject> arme;
  /// Moved by the recoil and given to every projectile's effect `Init`.
  Ref<Rigidbody2D> rb;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;  // remaining active steps
  /// The muzzle.
  Transform* SpawnPoint = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* shot = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  /// The pool; the template sets its length, the first activation fills it.
  std::vector<Ref<Rigidbody2D>> bullets;
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;  // not used
  int numAb = 0;
  int TeamAbi = 0;
  float SpeedBullet = 0;  // impulse size of a shot
  /// The projectiles pass through the colliders of `rb`'s object and through one another: a
  /// shot that starts at a muzzle close to its weapon would otherwise end on it.
  bool passOwnWeapon = false;

  void Awake() override;
  /// The step timer: counts `time` down and switches the ability off when it runs out.
  void FixedUpdate() override;

  /// The template's pool is sound: at least one slot, and entry `numAbility` names a prefab
  /// that exists. Logs what is missing. Prefab builders assert it.
  bool PoolTemplateReady(int numAbility = 0) const;
  /// The projectile in `slot` (null when the slot is empty or out of range).
  Rigidbody2D* Bullet(int slot) const;
  /// A projectile is idle while its object is switched off.
  static bool IsIdle(const Rigidbody2D* b);
  /// The first idle slot from 0 up, or -1 when every projectile is in flight.
  int FirstIdle() const;

  /// Places `b` at `muzzle`, orients and offsets it, (optionally) clears its velocity,
  /// switches it on and pushes it with `speed`: along -`aim` (or `aim` with `alongAim`) in
  /// scene axes, or with `DirArme` along its own (xRatioRel, yRatioRel).
  static void LaunchAlongAim(Rigidbody2D& b, const Transform& muzzle, Vec2 aim, float speed, const ShotAim& how,
                             bool clearVelocity);

 protected:
  /// Steps 1-3 of every shooting ability: holder, timer, aim, numbers, switched on, `clip` at
  /// `volume`, and on first use the pool under `poolParent` (the scene root when null).
  void CommonStart(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb, const AudioClip* clip,
                   float volume, Transform* poolParent, bool switchOffBuilt = true);
  /// Builds every slot from its template (entry `numAb` of `ListPrefabEffect` unless the ability
  /// says), binds each to `rb`, the holder and the team, and (unless told not to) switches it
  /// off. Runs once.
  void BuildPool(Transform* parent, bool switchOffBuilt = true);
  /// The template of pool slot `slot`: by default one for the whole pool.
  virtual std::string TemplateFor(int /*slot*/) const;
  /// `passOwnWeapon` for the projectile just built in `slot`.
  void PassOwnWeapon(GameObject* projectile, int slot);
  /// For abilities that link each new projectile back to themselves.
  virtual void OnPoolObjectBuilt(GameObject* /*projectile*/, int /*slot*/) {}
  /// Once per physics step while the ability runs, before the timer counts down.
  virtual void OnActiveStep() {}
  /// When the timer has just run out and the ability has switched itself off.
  virtual void OnTimeUp() {}
  /// Recoil: `rb` is moved (during the coming step) by `dir` x `perSecond` x one step.
  void RecoilMove(Vec2 dir, float perSecond);
};

}  // namespace game
