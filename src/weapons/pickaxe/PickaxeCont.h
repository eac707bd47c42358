#pragma once
// The pickaxe: a handle hinged to the hand and a head pushed by the stick. After every cooldown
// it draws one of three powers, shown by an indicator floating above the holder's head.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

class suiveur;

struct PickaxeCycleTuning {
  float knockForce = 1035.f;  // N, the first detector's burst push
  float knockRadius = 1.1f;   // units
  float dropOnSetUp = 2.5f;   // units the weapon is let down from the hand
  Color ready{1, 1, 1, 1};    // `sp` while a power is ready
};
inline constexpr PickaxeCycleTuning kPickaxeCycle{};

class PickaxeCont : public StandardWeaponCont {
 public:
  /// One indicator per power, carried by the follower; only the drawn one is shown.
  std::array<Ref<GameObject>, 3> indic{};
  /// Shown while a power is ready (the second indicator sprite).
  SpriteRenderer* readyMark = nullptr;
  Rigidbody2D* rbManche = nullptr;
  /// Floats after the holder's head once fastened.
  Ref<suiveur> suiv;

  PickaxeCont();
  void activePower(int numAbility, int NumTeam) override;
  void OnDestroy() override;

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override;

 private:
  /// The ready look of the drawn power.
  void ShowDrawn();
};

}  // namespace game
