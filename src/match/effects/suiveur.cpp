/*
 * Sets its speed in proportion to the remaining gap, so the approach slows as it closes; without a
 * target it stays put.
 */
#include "match/effects/suiveur.h"

namespace game {

void suiveur::FixedUpdate() {
  GameObject* target = Joueur.get();
  if (!target) return;
  Vec3 t = target->transform()->position();
  Vec3 own = transform()->position();
  xpos = speed * (t.x - own.x);
  ypos = speed * (delay + t.y - own.y);
  float dt = Time::fixedDeltaTime();
  transform()->Translate(Vec3{xpos * dt, 0, 0});
  transform()->Translate(Vec3{0, ypos * dt, 0});
}

}  // namespace game
