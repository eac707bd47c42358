#include "weapons/boomerang/BoomerangCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/boomerang/BoomerangLaunch.h"

namespace game {

void BoomerangCont::OnInitWeapon() {
  if (hj) {
    if (hj->gameObject() != gameObject()) hj->transform()->SetParent(transform()->parent());
    hj->SetConnectedBody(rbAttached);
  }
  InitialLayer = gameObject()->layer();
  transform()->Translate(Vec3{0, -kBoomerangHold.dropOnSetUp, 0});
  if (Rb) Rb->SetConstraints(RigidbodyConstraints2D::None);
}

void BoomerangCont::OnSceneStart() { SpeedReturnFactor = 1; }

ABILITY_CLASS* BoomerangCont::AbilityFor(int) const { return LaunchGrappin; }

bool BoomerangCont::InHand() const { return !LaunchGrappin || !LaunchGrappin->enabled(); }

Vec2 BoomerangCont::ToHand() const {
  if (!rbAttached) return {};
  return rbAttached->position() - Vec2(transform()->position());
}

void BoomerangCont::StickPush() {
  const auto& k = kBoomerangHold;
  const Vec2 to = ToHand();
  Distance = to.sqrMagnitude();
  if (InHand()) {
    if (direction.x > k.sideDeadZone) HoldSide(1);
    else if (direction.x < -k.sideDeadZone) HoldSide(-1);
  }
  if (Rb && rbAttached) Rb->AddForce(to * (SpeedReturnFactor * retrunspeed * Distance / k.recallDivisor));
}

void BoomerangCont::HoldSide(float s) {
  const auto& k = kBoomerangHold;
  if (!hj) return;
  const Vec2 anchor{s * k.anchorRight.x, k.anchorRight.y};
  const float angle = s > 0 ? k.angleRight : k.angleLeft;
  if (hj->anchor() == anchor && hj->limits().min == angle) return;
  // Moving the anchor remakes the joint, which takes its rest angle from the pose of the
  // moment: from the hand's own angle, so the held angle does not creep at each side change.
  if (Rb && rbAttached) {
    Rb->SetRotation(rbAttached->rotation());
    transform()->SetEulerZ(rbAttached->rotation());
  }
  hj->SetLimits({angle, angle});
  hj->SetAnchor(anchor);
}

void BoomerangCont::activePower(int numAbility, int NumTeam) {
  // A throw while passing through leaves with the weapon's own layer again.
  gameObject()->SetLayer(InitialLayer);
  StandardWeaponCont::activePower(numAbility, NumTeam);
}

}  // namespace game
