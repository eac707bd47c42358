/*
 * Fires one idle projectile per activation. CommonStart must run first, since it sets PowerHit and
 * fills the pool that FirstIdle searches.
 */
#include "match/combat/InstanteProjectil.h"

#include "engine/physics/Rigidbody2D.h"

namespace game {

void InstanteProjectil::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  GameObject* parent = parentWeap ? arme.get() : nullptr;
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, shot, volume, parent ? parent->transform() : nullptr);
  const int slot = FirstIdle();
  // FirstIdle skips empty slots, so the dereference is valid for any slot it returns.
  if (slot >= 0 && SpawnPoint) LaunchAlongAim(*Bullet(slot), *SpawnPoint, PowerHit, SpeedBullet, Aim(), true);
  if (Recoil) RecoilMove(PowerHit, recoilForce);
}

}  // namespace game
