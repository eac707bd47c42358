#pragma once
// The katana's power: the blade is driven along the aim of the moment it fired, dragging the
// fighter after it, with a streak in the holder's colours.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class KatanaCont;
class EFFECT_CLASS;

class KatanaSlash : public ABILITY_CLASS {
 public:
  KatanaCont* katana = nullptr;
  Rigidbody2D* rbKatana = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* slashSound = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> Trail;
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;
  float speedDash = 0;        // units per second
  Vec2 trailOffset{0, 1.2f};  // where the streak rides on the blade

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
