/*
 * The first body-layer touch spends the pickup, hides it and scales each rigidbody found under the
 * touched part's parent.
 */
#include "match/effects/ColideResetJump.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void ColideResetJump::OnTriggerEnter2D(Collider2D* c) {
  // Any team's fighter may take it.
  if (!c || !mutation || !Layers::IsBodyLayer(c->gameObject()->layer())) return;
  // Cleared before the scaling, so a later contact returns at the guard above and the growth is
  // not applied twice.
  mutation = false;
  Stickman = c->gameObject();
  gameObject()->SetActive(false);
  Transform* parent = Stickman->transform()->parent();
  if (!parent) return;
  for (Rigidbody2D* rb : parent->gameObject()->GetComponentsInChildren<Rigidbody2D>()) {
    Vec3 s = rb->transform()->localScale();
    rb->transform()->SetLocalScale({s.x * kColideResetJump.growth, s.y * kColideResetJump.growth, s.z});
  }
}

}  // namespace game
