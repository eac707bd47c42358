/*
 * Counts steps while the object is shown, first gathering all the fighter's bodies at one point,
 * then giving them a common velocity and hiding the object.
 */
#include "weapons/dagger/teleportKnife.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void teleportKnife::FixedUpdate() {
  const auto& k = kTeleportKnife;
  ++time;
  GameObject* fighter = PointToChange.get();
  GameObject* corps = Corps.get();
  const Vec3 here = transform()->position();
  if (time == k.moveStep && fighter && corps) {
    const Vec3 from = corps->transform()->position();
    DistanceToTeleport = {here.x - from.x, here.y - from.y, DistanceToTeleport.z};
    // This object at x 10 and Corps at 4 give an offset of 6, so the bodies go to 13.
    const Vec2 target = Vec2(here) + Vec2(DistanceToTeleport) * k.distanceShare;
    for (Rigidbody2D* rb : fighter->GetComponentsInChildren<Rigidbody2D>()) rb->MovePosition(target);
  }
  if (time >= k.leaveStep) {
    const Vec2 v{xVeloce / k.exitDivisor, yVeloce / k.exitDivisor};
    if (fighter)
      for (Rigidbody2D* rb : fighter->GetComponentsInChildren<Rigidbody2D>()) rb->SetVelocity(v);
    gameObject()->SetActive(false);
  }
}

}  // namespace game
