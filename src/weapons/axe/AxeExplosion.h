#pragma once
// The axe's power: the holder is thrown up (and sideways by the stick), then driven down with
// the axe; when the head strikes late enough in the move, a blast bursts at the head.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class AxeCont;
class EFFECT_CLASS;

struct AxeMoveTuning {
  int riseSteps = 20;     // the holder rises while fewer steps than this have passed
  int slamEnd = 60;       // the slam pushes until this many steps have passed
  int armedAfter = 35;    // the head can burst once more steps than this have passed
  float riseSide = 150;   // impulse per second of step, times the stick's x
  float riseUp = 1000;
  float slamDown = -300;  // on the holder
  float axeDown = -500;   // on the axe
  Vec2 blastOffset{0, 0.305f};  // where the blast sits on the axe
};
inline constexpr AxeMoveTuning kAxeMove{};

class AxeExplosion : public ABILITY_CLASS {
 public:
  AxeCont* Axe = nullptr;
  Rigidbody2D* rbAxe = nullptr;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* explosion = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> ExplosionAxe;
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;
  float speedDash = 0;
  bool Impact = false;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override { EndMove(); }
  void OnDestroy() override { EndMove(); }
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// The head at `head` struck ground, a wall or a fighter: bursts once, late enough in the move.
  void HeadStrike(Transform* head);

 private:
  /// Puts back what the move changed, and only that; harmless when no move runs.
  void EndMove();
  Ref<Rigidbody2D> body_;  // the holder's main body, for the move's pushes
  bool frozeRotation_ = false;
  bool onAbilityLayer_ = false;
};

}  // namespace game
