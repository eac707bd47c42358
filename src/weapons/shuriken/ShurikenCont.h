#pragma once
// The shuriken: a throwing star in one hand. Three releases throw a star each, the fourth is a
// fire dash, then the count starts again; two indicators and the star in hand show what comes.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

struct ShurikenCycleTuning {
  int dashTurn = 3;              // throws before the dash
  float dashManiment = 2000.f;   // stick push on the star while dashing
  float afterDashManiment = 400.f;
};
inline constexpr ShurikenCycleTuning kShurikenCycle{};

class ShurikenCont : public StandardWeaponCont {
 public:
  /// The star in hand; hidden while the dash is next.
  SpriteRenderer* spBase = nullptr;
  /// 0: a throw is ready; 1: the dash is ready.
  std::array<GameObject*, 2> indic{};
  ABILITY_CLASS* Launch = nullptr;
  ABILITY_CLASS* FireDash = nullptr;
  /// Stick push on `rbShuriken`, per unit of stick and second of step.
  float maniment = 0;
  Rigidbody2D* rbShuriken = nullptr;
  /// The indicator shown when the scene starts.
  int NumAbility = 0;

  /// Fires what the count says (its argument is not read): a throw, or the dash after three.
  void activePower(int numAbility, int NumTeam) override;
  ABILITY_CLASS* AbilityFor(int n) const override { return n == kShurikenCycle.dashTurn ? FireDash : Launch; }
  /// Shows indicator `n` alone (none for any other number).
  void ShowIndicator(int n);

 protected:
  void OnSceneStart() override;
  void OnCooldownStep() override;
  int DataIndexFor(int n) const override { return n == kShurikenCycle.dashTurn ? 1 : 0; }
  void StickPush() override;

 private:
  void ShowBase(bool shown);
};

}  // namespace game
