/*
 * Keeps the hand's skin, hinge anchor and indicator on the side the stick points to.
 * OnInitWeapon() records the right-facing heights, and FixedUpdate() passes the stick's x to
 * Face() after the base step.
 */
#include "weapons/iron_hand/IronHandCont.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/WeaponKit.h"

namespace game {

void IronHandCont::OnInitWeapon() {
  PowerRollCont::OnInitWeapon();
  // The anchor, not the centre, starts on the hand.
  WeaponKit::PlaceAnchorOnLimb(transform(), hj, rbAttached);
  // Read only after the anchor has been placed, as Face() takes this height as its reference.
  if (hj) posYHj = hj->anchor().y;
  if (sp) posIndicY = sp->transform()->localPosition().y;
}

void IronHandCont::FixedUpdate() {
  PowerRollCont::FixedUpdate();
  if (!playDir) return;  // not fastened yet
  Face(direction.x);
}

void IronHandCont::Face(float x) {
  const Facing f = FacingFor(x, kIronHandCont.faceBound, kIronHandCont.faceBound);
  if (f == Facing::Keep) return;
  // Multiplying the recorded heights keeps repeated calls from drifting: 0.06 gives -0.06 on the
  // left, and 0.06 again on the right.
  const float side = f == Facing::Right ? 1.f : -1.f;
  if (spSkin) spSkin->flipX = f == Facing::Left;
  if (hj) {
    const Vec2 a = hj->anchor();
    if (a.y != side * posYHj) hj->SetAnchor({a.x, side * posYHj});  // moving an anchor rebuilds the joint
  }
  if (sp) {
    const Vec3 l = sp->transform()->localPosition();
    if (l.y != side * posIndicY) sp->transform()->SetLocalPosition(Vec3{l.x, side * posIndicY, 0});
  }
}

}  // namespace game
