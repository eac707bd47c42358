/*
 * Raises a jump pad while its countdown is above zero and it overlaps ground or wall colliders.
 */
#include "arenas/survival/PropulseurPosition.h"

#include "engine/physics/Collider2D.h"

namespace game {

void PropulseurPosition::FixedUpdate() {
  // Counts down from 200 and comes to rest at -4.
  if (time >= -3) time -= 1;
}

void PropulseurPosition::OnTriggerStay2D(Collider2D* other) {
  if (time <= 0 || !other) return;
  GameObject* g = other->gameObject();
  if (g->CompareTag(Tags::kGround) || g->CompareTag(Tags::kWall)) transform()->Translate(Vec3{0, kPropulseur.lift, 0});
}

}  // namespace game
