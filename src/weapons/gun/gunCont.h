#pragma once
// The gun: a one-hand firearm. While the stick is held it fires on its own, four shots a
// magazine and then a reload pause; the release fires a fan. It turns to the side the stick
// points to.
#include "match/combat/COLOR_WEAPON.h"
#include "match/combat/StandardWeaponCont.h"

namespace game {

class Effect;

struct GunCycleTuning {
  int magazine = 4;          // automatic shots before a reload
  int reloadPause = 50;      // steps: the next magazine starts this long plus one repeat after
  int autoShotDuration = 10; // steps the automatic shot's ability runs
  Color cooldownIndicator{0.2f, 0.2f, 0.2f, 1};
};
inline constexpr GunCycleTuning kGunCycle{};

class gunCont : public StandardWeaponCont {
 public:
  /// The fan fired on release (a gunTrileShot).
  ABILITY_CLASS* TripleShot = nullptr;
  /// The automatic shot.
  ABILITY_CLASS* ConstantShot = nullptr;
  SpriteRenderer* sp2 = nullptr;
  SpriteRenderer* spIndic = nullptr;
  float posXHj = 0;
  float posSp = 0, posSp2 = 0, posspIndic = 0;
  int TimeRepeatShoot = 0;  // steps between automatic shots
  int TimeShoot = 0;        // steps since the last automatic shot; negative while reloading
  int NumShoot = 0;         // automatic shots fired from this magazine
  int ReloadTime = 0;       // not used
  Ref<GameObject> Reload;   // shown at each reload; switches itself off
  ColorShemeRef colTeam, colTeamIndic;
  Effect* eff = nullptr;

  void FixedUpdate() override;
  void activePower(int numAbility, int NumTeam) override;
  ABILITY_CLASS* AbilityFor(int /*n*/) const override { return TripleShot; }

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // the colours come with the team at set-up
  void OnCooldownStep() override;

 private:
  /// Sprites and hinge to the side of the stick's x; at exactly 0 nothing changes.
  void Mirror(float x);
  void AutoFire();
};

}  // namespace game
