#pragma once
// The laser sword: a blade hinged to one hand with three powers (a force shot, an electric beam
// and the throw of the sword itself). After each cooldown one is drawn and shown by its own
// indicator; the stick pushes the blade only while no cooldown runs.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

struct LaserswordCycleTuning {
  float knockForce = 1035.f;  // N, the holder's burst push while it holds the sword
  float knockRadius = 1.07f;  // units
};
inline constexpr LaserswordCycleTuning kLaserswordCycle{};

class LaserswordCont : public StandardWeaponCont {
 public:
  /// One indicator object per power.
  std::array<GameObject*, 3> Indic{};
  /// Squared distance between hand and sword, this step.
  float Distance = 0;

  LaserswordCont();
  /// Fires power `numAbility`, then hides the indicators until the next draw.
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override;
  void StickPush() override;
  /// The drawn power picks the shot's template.
  int AbilityNumberFor(int /*n*/) const override { return AbilityActive; }
};

}  // namespace game
