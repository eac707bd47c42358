/*
 * Fires pool slots in rotation, whether or not the projectile is still in flight. CommonStart goes
 * first because it stores the aim and builds the pool on the first activation.
 */
#include "match/combat/InstantReUsed.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void InstantReUsed::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  GameObject* parent = arme.get();
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, shot, vol, parent ? parent->transform() : nullptr);
  const int n = static_cast<int>(bullets.size());
  if (n == 0) return;  // nothing to fire, and no slot to count round
  Log::Debug(gameObject()->name, ": slot ", numObj);
  Rigidbody2D* b = Bullet(numObj);
  // Advances before the null check, so an empty slot costs one firing and does not block the
  // rotation. With three slots, 2 is followed by 0.
  numObj = (numObj + 1) % n;
  if (!b || !SpawnPoint) return;
  GameObject* go = b->gameObject();
  Transform* t = b->transform();
  go->SetActive(false);
  const Vec3 m = SpawnPoint->position();
  Vec2 p{m.x, m.y};
  float rot = 0;
  auto alongOwnMinusX = [&](float r) { return p + Vec2::Rotate({-kPlacementOffset, 0}, r); };
  switch (num) {
    case 2:  // this object's heading for the offset only
      p = alongOwnMinusX(transform()->eulerZ());
      break;
    case 1:
      rot = SpawnPoint->eulerZ();
      // With the muzzle at 90 degrees the offset is (0, -2) and the shot ends up turned to 270.
      p = alongOwnMinusX(rot);
      rot += 180.f;
      break;
    case 0:
      p = alongOwnMinusX(0);
      break;
    default:
      break;
  }
  t->SetPosition(p);
  t->SetEulerZ(rot);
  go->SetActive(true);
  b->AddForce(PowerHit * SpeedBullet, ForceMode2D::Impulse);  // its velocity is kept
}

}  // namespace game
