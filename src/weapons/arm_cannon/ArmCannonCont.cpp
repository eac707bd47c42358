#include "weapons/arm_cannon/ArmCannonCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void ArmCannonCont::OnInitWeapon() {
  // Held by the front: the hinge's anchor, not the centre, starts on the hand.
  WeaponKit::PlaceAnchorOnLimb(transform(), hj, rbAttached);
  PowerRollCont::OnInitWeapon();
  ShowPower(PowerColor(AbilityActive));
}

void ArmCannonCont::FixedUpdate() {
  ++TimeShoot;
  // Counters, the draw at the cooldown's end, the stick push, arming and the release.
  StandardWeaponCont::FixedUpdate();
  AutoFire();
}

void ArmCannonCont::AutoFire() {
  // Runs whatever the powers' cooldown says.
  if (!playDir || TimeShoot < TimeRepeatShoot || playDir->direction == Vec2{} || StartGame > 0) return;
  if (ConstantShot) ConstantShot->activated(kArmCannonCycle.autoShotDuration, playDir, TypeWeapon, numTeam);
  TimeShoot = 0;
}

}  // namespace game
