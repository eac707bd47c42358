#pragma once
// The crossbow: two-handed, welded to the holding hand. Holding the stick charges it (the
// string draws back, the aim marker brightens) and past a set charge the repeating bolts start;
// after each cooldown one of two release powers is drawn, and the release fires it: a rapid
// multishot with stronger draw forces that lifts the holder when shooting upward.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class FixedJoint2D;
class LineRenderer;
}  // namespace eng

namespace game {

class Equilibre;

struct CrossBowCycleTuning {
  Color cooldownIndicator{0.2f, 0.2f, 0.2f, 1};
  float releaseReduce = 0.3f;  // charge divisor during a release power
  float releaseKnockback = 5.f;  // draw force scale during a release power
  float afterKnockback = 1.5f;   // and after one
  float holdLimit = 1.f;         // degrees either way of the holding limb's own hinge
  float stringDepth = -2.f;
};
inline constexpr CrossBowCycleTuning kCrossBowCycle{};

class CrossBowCont : public StandardWeaponCont {
 public:
  Ref<FixedJoint2D> fj;  // welds the crossbow to the holding hand
  /// The repeating bolts.
  ABILITY_CLASS* RepeatShots = nullptr;
  /// The two release powers.
  std::array<ABILITY_CLASS*, 2> abilities{};
  SpriteRenderer* spIndic = nullptr;  // the power indicator
  LineRenderer* ArcFil = nullptr;     // the string, three points
  float posspIndic = 0;
  /// String anchors: the two ends, the middle at rest, the middle fully drawn.
  std::array<Transform*, 4> AttachFil{};
  int TimeRepeatShoot = 0;  // not used
  int NumShoot = 0;         // repeat-fire starts
  int CoolDownShoot = 0;    // the draw charge, steps
  bool multishot = false;   // a release power is running
  float reduce = 1;         // charge divisor
  float knockback = 1;      // draw force scale
  float dash = 0;           // units/s of the holder's dashes
  Ref<Rigidbody2D> Bras;            // the drawing hand
  Ref<Rigidbody2D> BrasCorrection;  // the holding limb
  Ref<Rigidbody2D> AvantBras;       // the arm on the drawing side
  Ref<Rigidbody2D> AvantBras2;      // the arm on the holding side
  Transform* viseurPoint = nullptr;  // pivot of the aim marker
  int SHOT_TIME = 30;                // charge at which the repeating fire starts
  SpriteRenderer* viseur = nullptr;  // the aim marker
  int angleRot = 0;                  // degrees taken off the aim angle for the marker

  CrossBowCont();
  void FixedUpdate() override;
  void LateUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  ABILITY_CLASS* AbilityFor(int n) const override;

  /// c = charge / divisor, in single precision.
  float ChargeRatio() const { return static_cast<float>(CoolDownShoot) / reduce; }
  /// The three string points for the current charge, at the string's depth.
  void DrawString();
  /// The holder's torso balance off; what was on is noted as the crossbow's to give back.
  void BalanceOff();
  /// Gives back only the balance the crossbow took, unless something else holds it off.
  void BalanceBack();

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // the indicator is coloured at set-up
  void OnCooldownStep() override;

 private:
  void Marker();
  void StringLook(float k);
  std::vector<Ref<Equilibre>> balanceTaken_;
};

}  // namespace game
