#pragma once
// The flail's power: the ball is hurled along the aim for a few steps, then two blasts burst on
// it and the ball hangs fixed in the air, so that the fighter swings from it, until it is freed.
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class FlailCont;

struct FlailThrowTuning {
  int throwSteps = 5;   // steps of push along the aim before the blast
  int hangSteps = 50;   // steps from the power's start to the ball's release
};
inline constexpr FlailThrowTuning kFlailThrow{};

class FlailExplosion : public ABILITY_CLASS {
 public:
  FlailCont* flail = nullptr;
  Rigidbody2D* rb = nullptr;  // the ball
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;
  int timeToStop = 0;    // the step mark where the ball is freed
  int timeToActive = 0;  // the step mark of the blast
  AudioSource* source = nullptr;
  const AudioClip* explose = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> explose1, explose2;
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  float SpeedBeforeExplose = 0;  // N along the aim

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// True while the ball hangs frozen by this power.
  bool holding() const { return frozen_ != RigidbodyConstraints2D::None; }

 private:
  void Blast();
  /// Lifts the freeze this power set, and only that.
  void Release();
  RigidbodyConstraints2D frozen_ = RigidbodyConstraints2D::None;
};

}  // namespace game
