#include "weapons/paintbrush/PaintbrushInk.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void PaintbrushInk::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // The pool sits in the scene, not under the brush. A shot back from the pool leaves as the
  // first did, whatever it was doing when it went back.
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, ink, 1.f, nullptr);
  const int slot = FirstIdle();
  if (slot < 0 || !SpawnPoint) return;
  LaunchAlongAim(*Bullet(slot), *SpawnPoint, PowerHit, SpeedBullet,
                 ShotAim{.defaultRot = defaultRot, .alongAim = true}, true);
}

void PaintbrushInk::OnPoolObjectBuilt(GameObject* shot, int slot) {
  Log::Debug(gameObject()->name, ": ink shot ", slot, " made");
  if (auto* e = shot->GetComponent<Encre>()) e->inkAb = this;
  // Meeting its own brush would tie the brush to itself, and meeting a pool mate would set
  // both into ink: a shot passes through them.
  Collider2D* own = shot->GetComponent<Collider2D>();
  if (!own) return;
  for (Rigidbody2D* body : ownBodies)
    if (body)
      for (Collider2D* c : body->attachedColliders()) Physics2D::IgnoreCollision(own, c);
  for (int i = 0; i < slot; ++i)
    if (Rigidbody2D* mate = Bullet(i))
      if (auto* c = mate->GetComponent<Collider2D>()) Physics2D::IgnoreCollision(own, c);
}

}  // namespace game
