#pragma once
// A pickaxe power: sets off an effect template where the head is. The effect is built on first
// use, bound to the holder's team and reused; it ends by itself.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class PickaxeBurst : public ABILITY_CLASS {
 public:
  Rigidbody2D* rbHead = nullptr;
  /// Entry `numAbility` is the effect the power sets off.
  ParticleConteneurRef ListPrefabEffect;
  const AudioClip* clip = nullptr;
  AudioSource* source = nullptr;
  Ref<GameObject> burst;
  bool FirstTime = false;

  void Awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
