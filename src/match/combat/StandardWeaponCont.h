#pragma once
// The usual weapon controller: the common fields and the cycle that nearly every weapon follows
// (set-up on the holder, start delay, cooldown, stick push, arming and firing on release).
// A weapon derives from it and overrides only where it differs.
#include <vector>

#include "match/combat/WEAPON_CLASS.h"
#include "match/combat/WeaponData.h"

namespace eng {
class HingeJoint2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class ABILITY_CLASS;
class CharHP;
class CollisionWeapon;

struct WeaponCycleTuning {
  int startDelay = 100;        // physics steps before anything can arm
  float armSqrLength = 0.2f;   // squared stick length that arms the ability
  Color cooldownColor{0.5f, 0.5f, 0.5f, 1};  // indicator while cooling down, unless a weapon says
};
inline constexpr WeaponCycleTuning kWeaponCycle{};

class StandardWeaponCont : public WEAPON_CLASS {
 public:
  int TypeWeapon = 0;
  int numTeam = 0;
  HingeJoint2D* hj = nullptr;
  Rigidbody2D* rbAttached = nullptr;
  Vec2 direction{};
  PlayerDirection* playDir = nullptr;
  CharHP* charData = nullptr;
  WeaponDataRef weapData;
  /// The ability of a single-power weapon.
  ABILITY_CLASS* DashAttack = nullptr;
  /// The abilities of a weapon with several powers, by power number.
  std::vector<ABILITY_CLASS*> Abilities;
  bool AbilityEnabled = false;
  /// Cooldown counter, physics steps: > 0 cooling down; keeps counting below 0.
  int TimeAbilityActive = 0;
  int TimeAbilityActiveMax = 0;
  SpriteRenderer* sp = nullptr;
  int AbilityActive = 0;
  std::vector<CollisionWeapon*> colWeap;
  int StartGame = kWeaponCycle.startDelay;
  /// Stick push scale on `Rb`; 0 for weapons the hand alone carries.
  float maniement = 0;
  Rigidbody2D* Rb = nullptr;
  /// Power colours of a weapon with several powers.
  ColorShemeRef colSch;
  int PartEquipped = 0;
  /// Number of powers drawn after each cooldown; 1 for a single-power weapon.
  int powerCount = 1;
  Color cooldownColor = kWeaponCycle.cooldownColor;
  LimbClaim limbClaim = LimbClaim::BySlot;
  /// Rotation of the weapon relative to its limb when fastened, degrees.
  float holdAngle = 0;

  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void Start() override;
  void FixedUpdate() override;

  /// The ready colour of the current power.
  Color ReadyColor() const;
  /// The ability that fires power `n`.
  virtual ABILITY_CLASS* AbilityFor(int n) const;

 protected:
  /// Extra set-up once the weapon is accepted and placed.
  virtual void OnInitWeapon() {}
  /// When the scene starts, after the start delay is set: the ready colour on `sp`.
  virtual void OnSceneStart();
  /// Cycle step 2: the indicator, right after the counters went down.
  virtual void OnCooldownStep();
  /// A new power for a weapon with several powers.
  virtual int DrawPower();
  /// The running time and cooldown entry used for power `n`.
  virtual int DataIndexFor(int n) const { return n; }
  /// The power a release fires.
  virtual int ReleasePower() const { return AbilityActive; }
  /// The number the ability of power `n` is given (the template it picks).
  virtual int AbilityNumberFor(int /*n*/) const { return TypeWeapon; }

  /// The sprite that shows ready and cooling colours: `sp`, unless the weapon keeps a separate one.
  virtual SpriteRenderer* Indicator() const { return sp; }
  /// Pushes `Rb` along the stick (cycle step 4).
  virtual void StickPush();
  /// Every hit detector of the weapon, readied for the holder's team.
  void BindHitDetectors(int team, PlayerDirection* holder);
};

}  // namespace game
