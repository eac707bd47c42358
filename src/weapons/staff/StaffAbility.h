#pragma once
// The staff's power: it grows for 69 steps, harder-hitting with every step of growth, sliding
// through the first hand; wherever it presses on a surface the holder is shoved, so it can
// vault; at step 80 it is back to its rest length and base hit values.
#include <vector>

#include "engine/core/Ref.h"
#include "match/combat/ABILITY_CLASS.h"

namespace eng {
class AudioSource;
class HingeJoint2D;
class Rigidbody2D;
struct AudioClip;
struct Collision2D;
}  // namespace eng

namespace game {

class StaffCont;
class CollisionWeapon;

struct StaffGrowthTuning {
  float lengthStep = 0.01996008f;  // local x scale added per growing step
  float anchorDivisor = 700.f;     // the first hand's anchor moves by elarge / this per step
  // Added to the hit detector per growing step.
  float damageStep = 0.0003f;
  float knockLimbStep = 0.3f, knockSmallLimbStep = 0.3f, knockHeadStep = 0.5f, knockWeaponStep = 0.3f;
  int growSteps = 70;      // grows while time > T - growSteps
  int endStep = 80;        // ends when time reaches T - endStep, whatever T is
  float shrinkRate = 0.2f;  // of the way back to the start length, per step
  float restLength = 1.f;   // local x scale at rest
  Vec2 restAnchor{0, 0};    // first hand's anchor at rest
  float touchPause = 0.15f;    // s the growth waits after touching a fighter
  float soundGap = 0.2f;       // s between two contact sounds
  float contactVolume = 0.2f;
};
inline constexpr StaffGrowthTuning kStaffGrowth{};

class StaffAbility : public ABILITY_CLASS {
 public:
  /// The hit detector's values saved at creation, in this order.
  enum BaseValue { kDamage, kKnockLimb, kKnockSmallLimb, kKnockHead, kKnockWeapon, kBaseValueCount };

  StaffCont* staff = nullptr;
  Rigidbody2D* rbStaff = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  const AudioClip* PowerAbility = nullptr;
  std::vector<const AudioClip*> Contact;  // surface contact sounds
  bool abilityElarg = false;
  float elarge = 0;
  float defautSize = 1;
  Ref<HingeJoint2D> jointMain1;
  /// Shove of the holder on a surface contact, units/s, taken against the direction from the
  /// contact to the staff: negative values shove the holder away from the surface.
  float pushForce = 0;
  bool impact = false;
  bool impactsol = false;
  std::vector<float> weap = std::vector<float>(kBaseValueCount, 0.f);
  float expens = 0.1f;
  bool setIMpact = false;
  bool soundReady = true;
  float NewAnchorSpeed = 0.08f;
  float NewAnchorSpeedReturn = 0.08f;
  int elargeTime = 130;

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override { OnTouch(col); }
  void OnCollisionStay2D(const Collision2D& col) override { OnTouch(col); }
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// Ends the pause after a fighter was touched (delayed call).
  void setEl();
  /// A contact sound may play again (delayed call).
  void soundEmit() { soundReady = true; }
  /// The staff's hit detector, or null.
  CollisionWeapon* HitDetector() const;

 private:
  void Grow();
  void Shrink();
  void End();
  void OnTouch(const Collision2D& col);
  void Shove(Vec2 contact);
  void PlayContactSound();

  bool frozeRotation_ = false;  // the rotation freeze is ours to take off
  bool touchedLastStep_ = false;
};

}  // namespace game
