#pragma once
// The bow: two-handed, welded to the holding hand. It charges all the time; holding the stick
// past a charge of 50 looses arrows, the arms pulled into a drawing pose. The release, with the
// cooldown spent, runs the same shot as a rapid multishot with the holder's legs and feet off.
#include <vector>

#include "engine/core/Ref.h"
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class FixedJoint2D;
class LineRenderer;
}  // namespace eng

namespace game {

struct BowCycleTuning {
  Color cooldownIndicator{0.2f, 0.2f, 0.2f, 1};
  float shotCharge = 50.f;       // charge ratio that starts the shots
  float releaseReduce = 0.3f;    // charge divisor during the release
  float releaseKnockback = 5.f;  // draw force scale during the release
  float afterKnockback = 1.5f;   // and after it
  float holdLimit = 1.f;         // degrees either way of the holding limb's own hinge
  float drawnFrom = 35.f;        // charge ratio above which the string runs to the hand
  float stringDepth = -2.f;
};
inline constexpr BowCycleTuning kBowCycle{};

class BowCont : public StandardWeaponCont {
 public:
  Ref<FixedJoint2D> fj;  // welds the bow to the holding hand
  /// The one shot ability, for the repeating fire and the release.
  ABILITY_CLASS* FastShots = nullptr;
  SpriteRenderer* spIndic = nullptr;
  LineRenderer* ArcFil = nullptr;  // the string, three points
  float posspIndic = 0;
  Transform* AttachFil1 = nullptr;  // the string's ends
  Transform* AttachFil2 = nullptr;
  int TimeRepeatShoot = 0;  // not used
  int NumShoot = 0;
  int CoolDownShoot = 0;    // the draw charge, steps
  bool multishot = false;
  float reduce = 1;
  float knockback = 1;
  float dash = 0;  // units/s of the holder's dashes and lifts
  Ref<Rigidbody2D> Bras;            // the drawing hand
  Ref<Rigidbody2D> BrasCorrection;  // the holding limb
  Ref<Rigidbody2D> AvantBras;       // the arm on the drawing side
  Ref<Rigidbody2D> AvantBras2;      // the arm on the holding side

  BowCont();
  void FixedUpdate() override;
  void LateUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  ABILITY_CLASS* AbilityFor(int /*n*/) const override { return FastShots; }

  float ChargeRatio() const { return static_cast<float>(CoolDownShoot) / reduce; }
  /// The string: straight, or with its middle at the drawing hand.
  void DrawString(bool drawn);
  /// The holder's feet, torso balance and legs off (false) or back on (true). Off notes what
  /// was on; on gives back only that, unless something else holds it off.
  void setAttack(bool state);
  /// The torso balance off for a shot step, noted like setAttack's.
  void BalanceOff();

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}
  void OnCooldownStep() override;

 private:
  void Take(Component* c);
  std::vector<Ref<Component>> taken_;
};

}  // namespace game
