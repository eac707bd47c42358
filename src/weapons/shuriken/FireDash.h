#pragma once
// The shuriken's fire dash: the fighter turns invisible and passes through everything while its
// star is driven along the aim of each step, with a fire effect at the weapon. Its weapon parts
// stay as they are. At the end each part gets back its own alpha and layer, unless something
// else changed it meanwhile.
#include <vector>

#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

class ShurikenCont;

class FireDash : public ABILITY_CLASS {
 public:
  ShurikenCont* shuriken = nullptr;
  /// The fire effect is made under it.
  Ref<GameObject> arme;
  /// Driven by the dash and given to the fire effect.
  Ref<Rigidbody2D> rb;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;  // steps left
  Transform* SpawnPoint = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* fire = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  /// The fire effect, made on first use.
  Ref<GameObject> bullets;
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  /// The fighter's root: the parent of this ability's object (held by its object, which a
  /// handle can watch).
  Ref<GameObject> PlayerParent;
  /// Every sprite and body under `PlayerParent`, collected on first use.
  std::vector<Ref<SpriteRenderer>> sp;
  std::vector<Ref<Rigidbody2D>> rbStick;
  /// Switched off during the dash.
  CircleCollider2D* cc = nullptr;
  float speedDash = 0;  // impulse per step, per unit of aim

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// True while the fighter is hidden and intangible.
  bool dashing() const { return dashing_; }

 private:
  void FirstUse();
  void Hide();
  void Restore();

  bool dashing_ = false;
  // Each part's own alpha and layer before the dash; the same order as `sp` and `rbStick`.
  std::vector<float> alphaBefore_;
  std::vector<int> layerBefore_;
};

}  // namespace game
