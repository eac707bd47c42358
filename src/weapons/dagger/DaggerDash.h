#pragma once
// The dagger's power: a few steps after the release every body of the holder is launched along
// the aim of the moment it fired, then braked twice; the blade is driven along meanwhile.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class SpriteRenderer;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class DaggerCont;

struct DaggerDashTuning {
  int launchAt = 19;        // steps left when the bodies are launched
  int firstBrakeAt = 10;    // steps left at the first halving; the blade is driven until then
  int secondBrakeAt = 5;    // steps left at the second halving, which ends the dash's turn
  float firstSpeed = 35.f;  // units/s along the aim
  float secondSpeed = 60.f;
  float bladeFactor = 5.f;  // of `maniment`, on the blade
};
inline constexpr DaggerDashTuning kDaggerDash{};

class DaggerDash : public ABILITY_CLASS {
 public:
  DaggerCont* dagger = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  SpriteRenderer* sp = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* dash = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> Flow;
  bool FirstTime = false;
  float maniment = 0;  // N along the aim on the blade, before the factor

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
