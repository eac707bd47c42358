#pragma once
// The battle axe: a handle hinged to the hand and a heavy head joined to it. After every
// cooldown it draws one of three powers (lunge, throw, wind) and shows it on the head.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

class teleportable;

struct BattleAxeCycleTuning {
  float knockForce = 1035.f;  // N, the holder's burst push while it holds the axe
  float knockRadius = 1.1f;   // units
  float dropOnSetUp = 2.5f;   // units the head is let down from the hand, onto the handle's end
  float sizeDelay = 0.1f;     // s after set-up, the handle takes the weapon's scale
  Color fired{1, 1, 1, 1};    // indicator once a power is fired
};
inline constexpr BattleAxeCycleTuning kBattleAxeCycle{};

class BattleAxedCont : public StandardWeaponCont {
 public:
  SpriteRenderer* spSkin = nullptr;
  SpriteRenderer* spManche = nullptr;
  Rigidbody2D* rbManche = nullptr;
  std::array<teleportable*, 2> tele{};
  float posXHj = 0;
  float posSp = 0;
  float posspIndic = 0;
  float mancheSpPos = 0;

  BattleAxedCont();
  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  /// The handle takes the weapon's local scale (it no longer inherits it once moved out).
  void size();

  /// The next power after `last`, from two uniform draws as the weapon has always made them:
  /// after 2 it is 0 or 1; after 0 any; after 1 mostly 0 or 1 (7/18 each), 2 at 2/9.
  static int NextPower(int last);

 protected:
  void OnInitWeapon() override;
  int DrawPower() override;

 private:
  /// Turns the handle's grip, the indicator and the skins to the side the stick points to.
  void Mirror(float stickX);
};

}  // namespace game
