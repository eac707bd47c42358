#pragma once
// The blades: one hinged to each hand. A release throws one; a thrown blade is pulled back to
// its hand, harder the farther it is, and caught when it comes close. A charge builds up on
// its own; once full with a blade out, an electric arc joins the two blades for a while.
#include <array>

#include "engine/physics/Rigidbody2D.h"
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class LineRenderer;
struct AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

class Effect;
class suiveur;
class teleportable;

struct BladesCycleTuning {
  float indicFull = 0.57f;    // indicator scale at full charge
  float catchSqr = 25.f;      // squared distance to the hand that catches a blade
  int catchAfter = 30;        // steps out before a catch is possible
  int recallTimeout = 250;    // steps out after which a blade is back at its hand anyway
  float recallDivisor = 60.f;
  float speedLimitSqr = 2500.f;  // squared speed above which a blade is slowed
  float slowDivisor = 1.5f;
  float arcHeight = 1.176f, arcDepth = 4.337f;
  float minArcScale = 0.05f;  // below this the arc has no length: its collider goes off
};
inline constexpr BladesCycleTuning kBladesCycle{};

class BladesCont : public StandardWeaponCont {
 public:
  // Two of each, blade 0 in the first hand and blade 1 in the second; they hide the single
  // ones of the standard cycle, which stay unused.
  std::array<HingeJoint2D*, 2> hj{};  // a disabled hinge means that blade is out
  std::array<SpriteRenderer*, 2> sp{};
  SpriteRenderer* spIndic = nullptr;
  float speedMain = 0;  // not used
  std::array<Rigidbody2D*, 2> rbBlades{};
  std::array<teleportable*, 2> telep{};
  suiveur* Indic = nullptr;
  float tempo = 0;
  float Dist1 = 0, Dist2 = 0;
  int DelayUlt = 200;
  int DurationUlt = 50;
  LineRenderer* Line = nullptr;
  Transform* elec = nullptr;
  int Count1 = 0, Count2 = 0;
  float retrunspeed = 0;
  Effect* eff = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* elecLine = nullptr;
  /// Rotation of a held blade relative to its hand, degrees.
  float bladeHoldAngle = 0;

  BladesCont();
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Blade `i` is in its hand.
  bool Held(int i) const;
  /// Throws blade `i` with `impulse` and `torque` (one step); false when it is already out.
  bool Release(int i, Vec2 impulse, float torque);
  /// Blade `i` back in its hand: posed on it and hinged again.
  void Catch(int i);
  /// The hand of blade `i`.
  Rigidbody2D* Hand(int i) const { return hands_[static_cast<size_t>(i)].get(); }
  /// Steps since blade `i` was thrown.
  int& CountOf(int i) { return i == 0 ? Count1 : Count2; }
  /// The arc is up (between full charge and its end).
  bool ArcUp() const { return tempo > static_cast<float>(DelayUlt); }

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override;

 private:
  void Charge();
  void StretchArc();
  void Recall(int i, float dist);
  void HideArc();
  std::array<Ref<Rigidbody2D>, 2> hands_{};
};

}  // namespace game
