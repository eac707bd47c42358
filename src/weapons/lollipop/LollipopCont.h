#pragma once
// The lollipop: a one-hand candy on a stick, pushed by the stick every step; one power, a dash
// that grabs a fighter it meets and swings it, or recoils off a weapon and fires a blast.
#include "match/combat/StandardWeaponCont.h"

namespace game {

struct LollipopCycleTuning {
  Color coolingFirst{0.5f, 0.5f, 0.5f, 1};
  Color coolingSecond{0.2f, 0.2f, 0.2f, 1};
};
inline constexpr LollipopCycleTuning kLollipopCycle{};

class LollipopCont : public StandardWeaponCont {
 public:
  /// The limb slot it was fastened in; 0 the first hand.
  int equipPartWeap = 0;
  /// The second indicator, white when ready.
  SpriteRenderer* sp2 = nullptr;

  LollipopCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void OnSceneStart() override {}  // the indicators keep their template colours until ready
  void OnCooldownStep() override;
  void StickPush() override {}      // pushed last in the step instead
};

}  // namespace game
