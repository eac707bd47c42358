#pragma once
// What the magnet's three powers share: their fields and the start of `activated`.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class magnetCont;

class MagnetAbility : public ABILITY_CLASS {
 public:
  magnetCont* magn = nullptr;
  Rigidbody2D* rbMagn = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  bool FirstTime = false;

  void Awake() override;

 protected:
  /// Holder, running time and aim; switches the power on.
  void Begin(int timeAb, PlayerDirection* playdirPl);
  /// Builds entry `index` of `ListPrefabEffect` bound to the holder's team, under `parent`
  /// at local `pos` (world `pos` without a parent); null when the entry is missing.
  GameObject* MakeEffect(int index, int team, Transform* parent, Vec3 pos);
  void Play(const AudioClip* clip, float volume = 1.f) const;
  /// The holder's upper arm and hand on the magnet's side (the first pair unless it is held
  /// in the second hand).
  bool ArmOnMagnetSide(Rigidbody2D*& bras, Rigidbody2D*& main) const;
};

}  // namespace game
