#pragma once
// The hammer: a handle hinged to the hand and a head joined to it. The stick pushes the head
// harder the further the hammer points from the aim; its one power is the whirl, during which
// every fighter it strikes is dragged along with it.
#include "match/combat/StandardWeaponCont.h"

namespace game {

class HammerRotation;

struct HammerCycleTuning {
  float knockForce = 1035.f;  // N, the holder's burst push while it holds the hammer
  float knockRadius = 1.1f;   // units
  float compenseGain = 20.f;  // extra push per degree between the hammer and the stick
  // Cooldown bar along the handle.
  float barScaleY = 1.13649f;
  float barRest = 1.0231f;
  float barZ = -4.165527f;
  Color cooldown{0.2f, 0.2f, 0.2f, 1};
  // Where a struck fighter's torso is moved: along the holder-to-foe line, the hammer and the
  // head's last motion.
  float bodyDrag = 0.9f;
  float weaponDragN = 0.5f, weaponDragA = 0.5f, weaponDragV = 4.5f;
};
inline constexpr HammerCycleTuning kHammerCycle{};

class HammerCont : public StandardWeaponCont {
 public:
  HammerRotation* RotationAttack = nullptr;
  Rigidbody2D* rbManche = nullptr;
  /// Degrees between the hammer's pointing direction and the stick, last computed.
  float compense = 0;
  /// A fighter was struck during the whirl and is moved on the next step.
  bool frappe = false;
  Ref<CharHP> corpAutre;
  /// Kind of the last strike: true a body part, false a fighter's weapon.
  bool type = false;
  /// The head's velocity at the end of the previous step.
  Vec2 veloce{};
  ColorShemeRef colTeamIndic;

  HammerCont();
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  ABILITY_CLASS* AbilityFor(int n) const override;

  /// Degrees between `a` and `stick`; 0 when either is (nearly) of no length.
  static float Compense(Vec2 a, Vec2 stick);
  /// Where a struck torso at `p` goes: `n` the unit line from the holder, `a` handle to head,
  /// `v` the head's unit motion; `bodyPart` false for a struck weapon.
  static Vec2 DragTarget(Vec2 p, Vec2 n, Vec2 a, Vec2 v, bool bodyPart);
  /// Lays the bar along the handle for a fill of `r` (0 empty, 1 full).
  static void SetBar(SpriteRenderer* bar, float r);

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // the bar keeps the side's colour given at set-up
  void OnCooldownStep() override;
  void StickPush() override;

 private:
  /// Handle to head.
  Vec2 Pointing() const;
  void Drag();
};

}  // namespace game
