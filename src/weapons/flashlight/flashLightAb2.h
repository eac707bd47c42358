#pragma once
// The flashlight's blinking light: a small hurting area hung at the lens, lit for a while and
// then blinking while the power lasts. The torch cannot turn while it is first lit.
#include <vector>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

struct FlashlightBlinkTuning {
  float hangDivisor = -1.105f;  // the light hangs its own height over this below the torch
  int litSteps = 20;            // first lit, torch rotation locked
  int blinkSteps = 10;          // then off and on by turns
};
inline constexpr FlashlightBlinkTuning kFlashlightBlink{};

class flashLightAb2 : public ABILITY_CLASS {
 public:
  GameObject* arme = nullptr;  // the torch's object: the light's parent
  Rigidbody2D* rb = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  AudioSource* source = nullptr;
  const AudioClip* lightSound = nullptr;
  ParticleConteneurRef ListPrefabEffect;  // entry 0: the light
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  std::vector<Ref<GameObject>> obj{1};  // entry 0: the light, made on first use
  int timeSteady = 0;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  GameObject* Light() const { return obj.empty() ? nullptr : obj[0].get(); }

 private:
  void MakeLight();
  void Stop();
  bool rotationHeld_ = false;
};

}  // namespace game
