#include "match/fighter/securl.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/common/ContactTag.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void securl::Touch(const Collision2D& c) {
  GameObject* other = ContactObject(c);
  if (!other || !other->CompareTag(Tags::kGround) || other->layer() != Layers::kGround) return;
  if (playdir && playdir->GoDown) return;
  num += kSecurl.scorePerContact;
}

void securl::SetCollidersEnabled(bool on) {
  if (!player) return;
  for (Collider2D* col : player->GetComponentsInChildren<Collider2D>(true))
    if (!col->gameObject()->GetComponent<DestroyInTime>()) col->SetEnabled(on);
}

void securl::LiftBody() {
  // One offset for every part, so the body keeps its shape. A teleport, since the lift is
  // more than a body may travel in one step.
  const Vec2 offset{0, kSecurl.lift};
  for (Rigidbody2D* body : player->GetComponentsInChildren<Rigidbody2D>(true))
    if (!body->gameObject()->GetComponent<DestroyInTime>()) body->SetPosition(body->position() + offset);
}

void securl::FixedUpdate() {
  ++beg;
  if (num <= 0) return;
  --num;
  if (correct) {
    SetCollidersEnabled(true);
    num = 0;
    correct = false;
  } else if (num >= kSecurl.stuckScore || (num >= kSecurl.earlyStuckScore && beg < kSecurl.earlySteps)) {
    if (!player) return;
    beg = 100;
    SetCollidersEnabled(false);
    LiftBody();
    correct = true;
  }
}

}  // namespace game
