#pragma once
// The lance's orb power: an electric orb shows at the far end and the lance whirls, driven by a
// steady torque to the aim's side while the holder's arms hang loose.
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

struct LanceOrbTuning {
  Vec2 orbAt{-6.08f, 0};      // on the lance, local units: its far end
  float startImpulse = 20.f;  // angular impulse, the way the lance already turns
  float startSpin = 30.f;     // deg/s set right after it
  float torque = 150.f;       // each step, to the aim's side
  float stunBras = 100.f;     // kept on the holder's arms while it runs
};
inline constexpr LanceOrbTuning kLanceOrb{};

class LanceRotOrb : public ABILITY_CLASS {
 public:
  GameObject* arme = nullptr;
  Rigidbody2D* rb = nullptr;
  Vec2 PowerHit{};
  Ref<PlayerDirection> playDir;
  int time = 0;
  AudioSource* source = nullptr;
  const AudioClip* electricOrb = nullptr;
  ParticleConteneurRef ListPrefabEffect;
  Ref<GameObject> orb;
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  bool rot = false;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// The steady torque's sign: the aim's side, x = 0 counting as negative.
  static float SteadySign(Vec2 aim) { return aim.x > 0 ? 1.f : -1.f; }
  /// The start's sign: the way the lance turns now, still counting as negative.
  static float StartSign(float angularVelocity) { return angularVelocity > 0 ? 1.f : -1.f; }
};

}  // namespace game
