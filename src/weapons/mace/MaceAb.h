#pragma once
// The mace's power: the holder is thrown up for nine steps, then driven down with the mace while
// the stick still steers it sideways. Landing on the ground in the dive launches the ice path
// along the surface towards the aim, faster the longer the slam was in the air. A fighter's part
// the mace touches meanwhile is dragged along with it.
#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class MaceCont;

struct MaceAbTuning {
  int riseSteps = 10;        // the rise lasts while the time left is above the running time less this
  float steer = 150.f;       // impulse per unit of stick x, times the fixed step
  float rise = 1000.f;       // impulses, times the fixed step
  float dive = -300.f;
  float maceDive = -500.f;
  float dragSqrReach = 80.f;  // a dragged body is let go beyond this squared distance
  int minSpeed = 1, maxSpeed = 24;  // ice path speed, units/s, from half the steps in the air
};
inline constexpr MaceAbTuning kMaceAb{};

class MaceAb : public ABILITY_CLASS {
 public:
  MaceCont* Mace = nullptr;
  Rigidbody2D* rbMace = nullptr;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* explosion = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<Rigidbody2D> icePath;
  bool FirstTime = false;
  bool Impact = false;
  int IcePower = 0;
  Vec2 vel{};
  Ref<Rigidbody2D> grabRb;
  bool grab = false;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// The ice path's speed after `steps` in the air.
  static int PathSpeed(int steps);

 private:
  bool Rising() const { return time > static_cast<int>(TotalTime) - kMaceAb.riseSteps; }
  void Land(const Collision2D& c);
  /// Puts back the layer and the turn freezes this slam added.
  void EndSlam();

  int heldLayer_ = -1;
  bool frozeBody_ = false, frozeMace_ = false;
};

}  // namespace game
