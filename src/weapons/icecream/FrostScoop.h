#pragma once
// The ice cream's power: for its running time the scoop carries a freezing touch; the first
// opponent part to meet it freezes that fighter.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class IceCreamCont;
class EFFECT_CLASS;

class FrostScoop : public ABILITY_CLASS {
 public:
  IceCreamCont* IceCream = nullptr;
  Rigidbody2D* rbIceCream = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* scoopSound = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  /// The freezing touch on the scoop, built on first use.
  Ref<GameObject> Frost;
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;
  Vec2 frostOffset{0, 1.1f};  // the scoop's centre on the club

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
