#pragma once
// The deck of cards: one hand, one cooldown. Each cooldown end draws one of three card types
// and shows it on the indicator; the release throws one card of that type.
#include "match/combat/StandardWeaponCont.h"

namespace game {

/// The three card types, by the number the draw gives.
enum class CardType : int { Explosive = 0, Link = 1, Swap = 2 };
inline constexpr int kCardTypes = 3;

class CardCont : public StandardWeaponCont {
 public:
  CardCont();
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void OnInitWeapon() override;
  /// One cooldown and one duration for every type.
  int DataIndexFor(int /*n*/) const override { return 0; }
};

}  // namespace game
