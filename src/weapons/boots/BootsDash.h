#pragma once
// The boots' power: both boots are thrust along the aim of the moment it fired while the
// head is pulled back, a flying kick; until the running time ends, each boot's first contact
// sets off a blast.
#include <array>

#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class Rigidbody2D;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace game {

class BootsCont;
class EFFECT_CLASS;

struct BootsDashTuning {
  /// The thrust runs while this many steps or more of the running time are left.
  int thrustUntil = 141;
  float headShare = -0.5f;       // of the thrust, on the head, after each boot
  Vec2 thrustOffset{0, 0.305f};  // where the thrust trail rides on its boot
  int thrustTrailLife = 25;      // steps the thrust's streak stays shown
};
inline constexpr BootsDashTuning kBootsDash{};

class BootsDash : public ABILITY_CLASS {
 public:
  BootsCont* Boots = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* dash = nullptr;
  const AudioClip* explose = nullptr;
  /// Entry n: the thrust trail; entry n + 1: the blast.
  ParticleConteneurRef ListPrefabEffect;
  std::array<Ref<GameObject>, 2> PropulsePunch{};
  Ref<GameObject> ExplosionBoots;
  std::array<Ref<Rigidbody2D>, 2> RbPropulsePunch{};
  bool FirstTime = false;
  EFFECT_CLASS* effect = nullptr;
  float speedDash = 0;  // N on each boot
  bool GoOn1 = false, GoOn2 = false;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

}  // namespace game
