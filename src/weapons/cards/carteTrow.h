#pragma once
// One pooled card. Explosive: bursts on a fighter or weapon, or by itself after its fuse, the
// bigger and stronger the longer it flew. Link: sticks where it hits a fighter or weapon and
// pulls that body to itself. Swap: flies through fighters and swaps the thrower with the first.
#include <array>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class BoxCollider2D;
class LineRenderer;
class SpriteRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

class CardAbility;
class ColisionAera;
class Effect;

struct CardTuning {
  float maxSqrRange = 15000.f;  // squared units from the thrower before the card goes
  int fuse = 150;               // steps before an explosive card bursts by itself
  float burstScaleStep = 6.f;   // burst scale = flown steps / this + burstScaleBase
  float burstScaleBase = 5.f;
  float burstDepth = 1.47f;
  float fuseDamageStep = 3000.f;     // burst damage = flown steps / this + burstDamageBase
  float contactDamageStep = 2400.f;  // the same on contact
  float burstDamageBase = 0.017f;
  float restDamage = 0.01f;
  float contactVolumeStep = 150.f;  // contact burst volume = flown steps / this
  float linkMaxSqr = 50.f;          // the pull grows with the squared distance up to this
  float linkVolume = 0.7f;
  float burstLife = 1.f;  // s the burst or swap shows before the card is hidden
  float linkLife = 2.f;   // s a link holds
  Color explosive{1, 0, 0, 1}, link{0, 1, 0, 1}, swap{1, 0, 1, 1};
};
inline constexpr CardTuning kCard{};

class carteTrow : public Component {
 public:
  int CartType = 0;
  LineRenderer* lienO = nullptr;
  CardAbility* cardAb = nullptr;
  /// Objects of the reference bodies (their transforms are what the card reads).
  Ref<GameObject> perso_1;
  Ref<GameObject> perso_2;
  bool interchangeable = false;
  bool Lien = false;
  int teleportPhase = 0;
  std::array<Ref<GameObject>, 2> telepSignal{};
  Ref<Rigidbody2D> attracBody;
  Rigidbody2D* card = nullptr;
  SpriteRenderer* cardl = nullptr;
  GameObject* Trace = nullptr;
  GameObject* explose = nullptr;
  int TimeExplose = 0;
  ColisionAera* colArea = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* PowerAbilityTeleport = nullptr;
  const AudioClip* PowerAbilityAttack = nullptr;
  const AudioClip* PowerAbilityLien = nullptr;
  BoxCollider2D* bx = nullptr;
  Effect* eff = nullptr;
  SpriteRenderer* sp = nullptr;
  Rigidbody2D* rb = nullptr;
  bool FirstTime = false;
  std::vector<Ref<Rigidbody2D>> Rigid;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D* c) override;

  /// Hides and resets the card (it goes back to the pool).
  void desactivateCard();
  /// The card has burst during this flight.
  bool burst() const { return burst_; }
  /// The fighter being swapped with the thrower, while a swap runs.
  GameObject* swapVictim() const { return perso_2.get(); }

 private:
  void Burst(float damageStep, float volume);
  void Link(GameObject* other, Rigidbody2D* body);
  void SwapStep();
  /// Gives back the rotation freeze the swap set, and only that.
  void ReleaseFreeze();
  void ResetCard();
  void Stop();

  bool burst_ = false;
  std::vector<Ref<Rigidbody2D>> frozen_;
};

}  // namespace game
