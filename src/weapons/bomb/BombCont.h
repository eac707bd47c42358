#pragma once
// The bomb: held in one hand and thrown on the release. After each cooldown the next bomb is a
// mega bomb one time in six, shown by its own sprite in the hand; the first is always ordinary.
// The stick does not push it.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

struct BombCycleTuning {
  int drawCount = 6;   // draws 0..5 at each cooldown end
  int megaDraw = 2;    // the draw that makes the next bomb a mega bomb
  float flipX = 0.1f;  // stick x above this shows the hand sprites unflipped
};
inline constexpr BombCycleTuning kBombCycle{};

class BombCont : public StandardWeaponCont {
 public:
  /// The ordinary and the mega throw.
  ABILITY_CLASS* bomb = nullptr;
  ABILITY_CLASS* megaBomb = nullptr;
  /// The bomb in hand: 0 the ordinary sprite, 1 the mega sprite. (The single indicator `sp` of
  /// the usual cycle is not used.)
  std::array<SpriteRenderer*, 2> sp{};
  /// The last draw 0..5; 2 makes the next throw a mega bomb.
  int MegaBombChance = 0;

  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  ABILITY_CLASS* AbilityFor(int n) const override;
  bool MegaNext() const { return MegaBombChance == kBombCycle.megaDraw; }

 protected:
  void OnSceneStart() override;
  void OnCooldownStep() override;

 private:
  /// Shows the sprite of the bomb drawn (tinted with the ready colour), hides the other.
  void ShowDrawn();
};

}  // namespace game
