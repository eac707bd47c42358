#pragma once
// Jump and energy shield: the stick held up charges a jump, held down (with the energy-shield
// setting) raises a bubble. A small bar shows either charge.
#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
class AudioSource;
struct AudioClip;
}

namespace game {

class PlayerDirection;
class GameManager;
class DestroyInTime;
class BouclierAbility;

struct PlayerAbilityTuning {
  float stickUp = 0.7f;        // stick y above this charges the jump
  float stickDown = -0.8f;     // stick y below this charges the shield
  int armSteps = 100;          // the jump charges freely during the first steps of the match
  int freeJumpSteps = 150;     // ... and needs no ground during these
  int rearmColTime = 98;       // the jump re-arms two steps after a foot contact change
  float jumpStopDelay = 0.1f;  // s
  int shieldColTime = 45;      // shield charges only this close to a contact change
  int shieldSteps = 45;        // steps of charge for a shield
  float shieldWeaken = 1.4f;   // each shield raised too soon divides life and size by this
  int shieldRecoverSteps = 100;
  int shieldLife = 140;        // steps, once recovered
  float shieldSize = 6.f;      // scale, once recovered
  float barHeight = 0.27f;     // bar y scale
  float soundVolume = 0.5f;
};
inline constexpr PlayerAbilityTuning kPlayerAbility{};

class PlayerAbility : public Component {
 public:
  PlayerDirection* playDir = nullptr;
  Transform* skillBar = nullptr;
  SpriteRenderer* skillInt = nullptr;
  float jumpTime = 0;   // charge, steps
  float JUMP_TIME = 0;  // steps of charge needed
  float JUMP_FORCE = 0; // impulse
  bool stop = false;    // the jump may charge
  float shieldTime = 0;
  GameObject* Shield = nullptr;
  GameManager* GameManag = nullptr;
  int ShieldT = 0;
  DestroyInTime* des = nullptr;
  BouclierAbility* bouclier = nullptr;
  int shieldIntensity = 0;
  bool delay = false;
  int start = 0;
  AudioSource* source = nullptr;
  const AudioClip* PowerJump = nullptr;
  const AudioClip* PowerBlock = nullptr;

  void Start() override;
  void FixedUpdate() override;
  void JumpStop() { delay = false; }

 private:
  void SetBar(float fill);
  void Play(const AudioClip* clip);
};

}  // namespace game
