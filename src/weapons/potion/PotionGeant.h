#pragma once
// The giant draught: the bottle jumps to the holder's head, holder and bottle grow for 5 s, and
// the bottle winds up for four steps and then punches along the aim while the holder goes limp
// (steps 5 to 20). A splash bursts where the bottle strikes a fighter or a weapon, one at a time.
#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"
#include "match/health/HeldOff.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
struct Collision2D;
}  // namespace eng

namespace game {

class CharHP;
class PotionCont;

struct PotionGeantTuning {
  float growSeconds = 5.f;  // holder and bottle stay grown this long after each draught
  float bottleGrowth = 1.5f;
  int windUpSteps = 4;      // steps moving back before the punch
  int limpFrom = 5;         // punch step at which feet and balance go off
  int limpUntil = 20;       // and come back on (the bottle stops there too)
  Vec2 splashAt{0, 0.51f};  // splash's first place, on the bottle
};
inline constexpr PotionGeantTuning kPotionGeant{};

class PotionGeant : public ABILITY_CLASS {
 public:
  PotionCont* potion = nullptr;
  Ref<Rigidbody2D> rbPotion;
  Vec2 PowerHit{};  // the punch direction
  Ref<PlayerDirection> playDir;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* Grow = nullptr;
  const AudioClip* Small = nullptr;
  ParticleConteneurRef ListPrefabEffect;  // the splash template
  Ref<GameObject> Flow;                   // the splash, made at the first draught
  bool FirstTime = false;
  float speedDash = 0;  // units/s of the punch
  Ref<CharHP> CharData;
  int punchTime = 0;  // steps since the draught
  bool BIG = false;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  /// Shrinks the bottle back (delayed call, 5 s after each draught).
  void small();

  /// The template names a splash that can be built.
  bool SplashTemplateReady(int numAbility = 0) const;
  /// Whether the holder is limp because of this draught.
  bool Limp() const { return !limp_.empty(); }

 private:
  void MakeSplash(int numAbility, int TeamAb);
  void LimpOn();
  void LimpOff();
  void HideSplash();

  TakenOff limp_;
  bool headMove_ = false;  // the move to the head waits for the coming step
  Vec2 headAt_{};
};

}  // namespace game
