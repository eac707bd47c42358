#include "weapons/grappling_hook/GrappinCont.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/grappling_hook/GrappinShot.h"

namespace game {

ABILITY_CLASS* GrappinCont::AbilityFor(int) const { return LaunchGrappin; }

void GrappinCont::OnInitWeapon() {
  if (fj) {
    if (fj->gameObject() != gameObject()) fj->transform()->SetParent(transform()->parent());
    fj->SetConnectedBody(rbAttached);
  }
  // The hook flies by itself, out of the launcher's object.
  if (LaunchGrappin) {
    // The stowed hook is a part of the launcher, on the side's layer with it.
    if (Collider2D* c = LaunchGrappin->colGrabStatic) c->gameObject()->SetLayer(gameObject()->layer());
    LaunchGrappin->transform()->SetParent(transform()->parent());
    hook_ = LaunchGrappin->gameObject();
  }
  transform()->Translate(Vec3{0, -kGrappinCont.dropOnSetUp, 0});
  if (Rb) Rb->SetConstraints(RigidbodyConstraints2D::None);
}

void GrappinCont::OnDestroy() {
  // Out of the launcher's hierarchy, the hook would outlive it.
  GameObject* h = hook_.get();
  if (!h || h->transform()->parent() == transform()) return;
  if (auto* shot = h->GetComponent<GrappinShot>()) shot->grappin = nullptr;
  Destroy(h);
}

}  // namespace game
