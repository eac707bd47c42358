/*
 * Runs one arrow from being switched on until it switches itself off. In flight FixedUpdate turns
 * it along its velocity; the first contact sets HasTouch, which ends the turning, and may pin the
 * arrow and start the TimeDestroy count through Countdown. When the count reaches 1 the arrow
 * places its hit mark and goes inactive, and OnDisable then undoes the pin.
 */
#include "weapons/bow/arrow.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/ContactTag.h"

namespace game {

void arrow::Start() {
  if (cl) cl->SetEnabled(true);
  transform()->SetLocalScale(scale);
}

void arrow::OnEnable() {
  HasTouch = false;
  TouchBody = false;
  if (cl) cl->SetEnabled(true);
  TimeDestroy = 0;
  transform()->SetLocalScale(scale);
}

void arrow::OnDisable() {
  if (joint) joint->SetEnabled(false);
  if (rb) rb->SetDrag(kArrow.restDrag);
  // The struck part gets back its own drag, unless something changed it since.
  if (Rigidbody2D* r = collR.get(); r && TouchBody && r->drag() == setDrag_) r->SetDrag(savedDrag_);
}

void arrow::Countdown(int steps) {
  if (TimeDestroy <= 0) TimeDestroy = steps;  // a second contact does not restart it
}

void arrow::OnCollisionEnter2D(const Collision2D& c) {
  if (!gameObject()->activeInHierarchy()) return;
  HasTouch = true;
  if (rb) rb->SetFreezeRotation(true);
  const bool small = ContactHasTag(c, Tags::kSmallLimb);
  if (small || ContactHasTag(c, Tags::kLimb) || ContactHasTag(c, Tags::kHead)) {
    if (TouchBody || !c.rigidbody) return;  // pinned once, to one body
    if (cl) cl->SetEnabled(false);
    if (joint) {
      joint->SetConnectedBody(c.rigidbody);
      joint->SetEnabled(true);
    }
    if (rb) rb->SetDrag(kArrow.stuckDrag);
    // Must be read before the SetDrag below, or OnDisable would put back the arrow's own setting.
    savedDrag_ = c.rigidbody->drag();
    setDrag_ = small ? kArrow.smallLimbDrag : kArrow.stuckDrag;
    c.rigidbody->SetDrag(setDrag_);
    collR = c.rigidbody;
    TouchBody = true;
    Countdown(kArrow.bodyLife);
  } else if (ContactHasTag(c, Tags::kWeapon)) {
    Countdown(DestroyOnHit ? kArrow.weaponShort : kArrow.weaponLong);
  } else if (ContactHasTag(c, Tags::kGround) || ContactHasTag(c, Tags::kWall) || ContactHasTag(c, Tags::kMovable)) {
    Countdown(kArrow.groundLife);
  }
}

void arrow::FixedUpdate() {
  // The count runs below zero while no countdown is set, so it reaches 1 by way of Countdown:
  // groundLife 3 goes to 2, then 1, and the arrow vanishes on the second step.
  --TimeDestroy;
  if (TimeDestroy == 1) {
    if (rb) rb->SetFreezeRotation(false);
    if (GameObject* e = shootExplosion.get(); e && !e->activeSelf()) {
      e->transform()->SetPosition(transform()->position());
      e->SetActive(true);
    }
    gameObject()->SetActive(false);
    return;
  }
  if (!HasTouch && rb) {
    const Vec2 v = rb->velocity();
    // A zero velocity has no direction, so the last angle stays. A velocity of (0, 5) gives 90
    // degrees, less angleRot.
    if (v != Vec2{}) transform()->SetEulerZ(Mathf::Atan2Deg(v.y, v.x) - angleRot);
  }
}

}  // namespace game
