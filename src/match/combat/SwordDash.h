#pragma once
// The dash of a blade (the sword's power, the katana's slash): drives the blade along the aim
// of the moment it fired, dragging the fighter after it, with a trail in the holder's colours.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class StandardWeaponCont;
class EFFECT_CLASS;

class SwordDash : public ABILITY_CLASS {
 public:
  StandardWeaponCont* sword = nullptr;
  Rigidbody2D* rbSword = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  SpriteRenderer* sp = nullptr;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* dashSound = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> Flow;
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;
  float speedDash = 0;  // units per second
  Vec2 flowOffset{0, 1.18f};  // where the trail rides on the blade
  /// Shows the running time left (1 full .. 0) on `sp`; none for a weapon without such a bar.
  void (*setBar)(SpriteRenderer* bar, float fill) = nullptr;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
