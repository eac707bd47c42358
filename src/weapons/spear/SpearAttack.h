#pragma once
// The spear's power: for 69 steps the hinge's anchor slides out along the shaft and back, so the
// spear shoots forward through the hand and returns, again and again, while the holder stands
// still; then the anchor and the spear's hold come back to rest.
#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class SpearCont;

struct SpearAttackTuning {
  float firstStep = 0.08f;      // anchor step of the first stroke of a match, units
  float quickStep = 0.4f;       // anchor step per step out (back: a third less)
  float chargedStep = 0.8f;
  float returnDivisor = 1.5f;
  float quickReach = 3.8f;      // anchor y at which the stroke turns back
  float chargedReach = 9.89f;
  float backTurn = -0.32f;      // anchor y below which a new stroke starts
  float startPush = 20.f;       // thrust force factors, times speedDash and the fixed step
  float strokePush = 5.f;
  int aimSteps = 5;             // the spear is aimed for this many steps, then its turn is frozen
  int quickSlowStep = 7;        // the quick thrust slows the holder on this step
  int strokeSteps = 70;         // after this many steps the anchor and the hold come back
};
inline constexpr SpearAttackTuning kSpearAttack{};

class SpearAttack : public ABILITY_CLASS {
 public:
  SpearCont* spear = nullptr;
  Rigidbody2D* rbSpear = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* attack = nullptr;
  bool FirstTime = false;
  float speedDash = 0;
  /// The sound of the current forward stroke has played.
  bool avant = false;
  /// This is the charged thrust.
  bool AbilityMelee = false;
  /// The spear is on its way back.
  bool AvantArriere = false;
  float NewAnchorSpeed = kSpearAttack.firstStep;
  float NewAnchorSpeedReturn = kSpearAttack.firstStep;
  /// The anchor at rest, where every thrust returns to.
  Vec2 DefaultHinge{};
  /// The holder's arm on the spear's side.
  Ref<Rigidbody2D> bras;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// Takes the hinge's anchor as the rest anchor (at set-up, before any thrust moved it).
  void KeepRestAnchor();
  /// True from a thrust's start until its anchor and hold are back at rest.
  bool holding() const { return holding_; }

 private:
  Vec2 Anchor() const;
  void SetAnchorY(float y);
  void Push(float factor);
  void StopHolder();
  void Freeze();
  /// Puts the anchor back and lifts only the rotation freezes this thrust added.
  void Release();

  bool holding_ = false;
  bool frozeSpear_ = false;
  bool frozeArm_ = false;
};

}  // namespace game
