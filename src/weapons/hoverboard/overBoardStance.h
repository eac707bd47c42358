#pragma once
// The hoverboard's stance switch: every use carries the board from the hands to the feet
// (mounting) or back (returning). Mounting stiffens the ankles, frees the board and pulls it
// under the feet; once the board and legs are in place it is hinged to both feet and hits
// harder. Returning throws it back to the first hand, where it is hinged again and everything
// the switch changed is given back. A switch that cannot finish ends at a time-out, holding.
#include <array>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/health/HeldOff.h"

namespace eng {
class AudioSource;
class HingeJoint2D;
}  // namespace eng

namespace game {

class overBoardCont;
class teleportable;

struct StanceSwitchTuning {
  float pullForce = 25.f;       // N towards the target under the feet
  float targetReach = 5.f;      // the target: torso-to-pelvis vector times this, from the torso
  float mountAngle = 20.f;      // degrees: feet and legs must be this close to the pelvis
  float mountReachSqr = 5.f;    // squared units from the target
  float returnForce = 50.f;     // N towards the first hand
  float returnImpulse = 10.f;   // per unit of distance to the hand
  float throwImpulse = 50.f;    // along the aim, for a strong throw
  float spinThrow = 400.f;      // deg/s of both torso and head for a strong throw
  float arriveSqr = 7.f;        // squared units from the hand
  float arriveThrownSqr = 10.f;
  int thrownMinSteps = 20;      // a strong throw is caught only after more steps than this
  float maxSpeedSqr = 900.f;    // (units/s)²; faster, the board is slowed
  float slowDivisor = 1.1f;
  float paralyse = 0.1f;        // s the fighter's rotations are held at a mount
  JointAngleLimits2D mountBoardLimits{-15, 15};
  JointAngleLimits2D heldBoardLimits{-10, 10};
  JointAngleLimits2D rigidAnkle{0, 0};
  float ridingMass = 0.5f, heldMass = 0.1f;  // kg
  // Hinges, local units: on the board along its length, on the foot at its sole, on the hand at its grip.
  float boardFootAnchor = 0.35f;
  float footSole = -0.5f;
  Vec2 boardHandAnchor{0, 0.45f};
  Vec2 handGrip{0, -0.2f};
  float jetAt = 0.9f;           // the jet's distance along the board from its centre
  int timeOut = 150;            // steps a switch may take before it is ended, holding
  // Hit values while riding.
  float ridingDamage = 0.08f, ridingChocWeapon = 11.f, ridingChoc = 60.f;
  float mountVolume = 0.05f, arrivedRideVolume = 0.025f, arrivedHandVolume = 0.1f;
};
inline constexpr StanceSwitchTuning kStanceSwitch{};

class overBoardStance : public ABILITY_CLASS {
 public:
  overBoardCont* overC = nullptr;
  Vec2 PowerHit{};
  PlayerDirection* playDir = nullptr;
  int time = 0;
  float TotalTime = 0;
  AudioSource* source = nullptr;
  bool FirstTime = false;
  std::array<Ref<HingeJoint2D>, 2> hj;  // the hinges of the holder's two feet
  std::array<JointAngleLimits2D, 2> footLimits{};
  std::array<JointAngleLimits2D, 2> boardLimits{};
  teleportable* telep = nullptr;
  int timeLaunch = 0;
  bool megaLauch = false;

  void Awake() override;
  void FixedUpdate() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;

  /// Completes a return: the board is in the first hand again.
  void finishBoardReturn();
  void setRidingHitValues();
  /// The board to its team's ability layer, and back.
  void setContactSol();
  void removeContactSol();
  /// Unit vector from b to a; (1, 0) when they coincide.
  static Vec2 unitDirection(Vec2 a, Vec2 b);
  /// The target under the feet the mount pulls the board to.
  Vec2 MountTarget() const;
  /// Feet and legs are within the mount angle of the pelvis (wrapped angles).
  bool LegsInPlace() const;
  /// Steps the current switch has run.
  int Elapsed() const { return elapsed_; }

 private:
  void StartMount();
  void StartReturn();
  void StepMount();
  void StepReturn();
  void CompleteMount();
  void TimeOut();
  void SlowDown();
  void SetBoardLimits(JointAngleLimits2D l);
  void SetFootLimits(bool saved);
  Rigidbody2D* FirstHand() const;

  TakenOff legs_;     // leg scripts the mount switched off
  TakenOff balance_;  // torso balance the ride switched off
  bool footSaved_ = false;
  std::array<bool, 2> footUsedLimits_{};
  int elapsed_ = 0;
};

}  // namespace game
