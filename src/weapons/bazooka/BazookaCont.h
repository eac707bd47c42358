#pragma once
// The bazooka: a one-hand launcher that turns to the side the stick points to. While the stick
// is held it fires its automatic shot on its own; the release launches a banana.
#include "match/combat/StandardWeaponCont.h"

namespace game {

struct BazookaCycleTuning {
  int autoShotDuration = 10;                   // steps the automatic shot's ability runs
  Color cooldownIndicator{0.2f, 0.2f, 0.2f, 0};  // fully transparent while cooling down
};
inline constexpr BazookaCycleTuning kBazookaCycle{};

class BazookaCont : public StandardWeaponCont {
 public:
  /// The banana power (a BazookaBanana).
  ABILITY_CLASS* BananaShot = nullptr;
  /// The automatic shot.
  ABILITY_CLASS* ConstantShot = nullptr;
  SpriteRenderer* spIndic = nullptr;  // the ready indicator; `sp` is the launcher
  // `Rb` is the launcher body the stick pushes.
  /// The muzzle: mirrored with the sprites, so the shots leave from the end that faces them.
  Transform* muzzle = nullptr;
  float posXHj = 0;
  float posSp = 0, posspIndic = 0, posMuzzle = 0;
  int TimeRepeatShoot = 0;  // steps between automatic shots
  int TimeShoot = 0;        // steps since the last automatic shot

  BazookaCont();
  void FixedUpdate() override;
  ABILITY_CLASS* AbilityFor(int /*n*/) const override { return BananaShot; }

 protected:
  void OnInitWeapon() override;
  SpriteRenderer* Indicator() const override { return spIndic; }

 private:
  /// Sprites and hinge to the side of the stick's x; at exactly 0 nothing changes.
  void Mirror(float x);
  void AutoFire();
};

}  // namespace game
