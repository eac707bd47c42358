#pragma once
// The scythe's power, a reaping sweep: for its running time the blade is swung round towards
// the aim, dragging the arm after it, with a swinging streak sent along the blade.
#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class ScytheCont;
class EFFECT_CLASS;

class ScytheReap : public ABILITY_CLASS {
 public:
  ScytheCont* scythe = nullptr;
  Rigidbody2D* rbScythe = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* reapSound = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> sweep;  // the streak, built on first use
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;
  float sweepSpeed = 0;   // deg/s of the blade while reaping
  float sweepRise = 0;    // local y of the streak on the weapon (the blade's height)

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

 private:
  void PlaceSweep();
  void Stop();
};

}  // namespace game
