#include "weapons/sniper_rifle/ShootSniper.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/sniper_rifle/BullSn.h"
#include "weapons/sniper_rifle/SniperCont.h"

namespace game {

void ShootSniper::OnPoolObjectBuilt(GameObject* projectile, int slot) {
  if (auto* b = projectile->GetComponent<BullSn>()) b->sniperData = sniper;
  // A bullet passes through its own rifle and its pool mates: meeting them would end it as a
  // hit on a weapon.
  Collider2D* own = projectile->GetComponent<Collider2D>();
  if (!own) return;
  if (rifleCollider) Physics2D::IgnoreCollision(own, rifleCollider);
  for (int i = 0; i < slot; ++i)
    if (Rigidbody2D* mate = Bullet(i))
      if (auto* c = mate->GetComponent<Collider2D>()) Physics2D::IgnoreCollision(own, c);
}

void ShootSniper::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  GameObject* parent = arme.get();
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, shot, kShootSniper.shotVolume,
              parent ? parent->transform() : nullptr);
  const int slot = FirstIdle();
  if (slot >= 0 && SpawnPoint) {
    // A reused bullet keeps the velocity it went off with: cleared, so it flies where aimed.
    LaunchAlongAim(*Bullet(slot), *SpawnPoint, PowerHit, SpeedBullet, ShotAim{.defaultpos = defaultpos}, true);
    if (PlayerDirection* pd = playDir.get(); pd && pd->AvanceCorps)
      pd->AvanceCorps->AddForce(PowerHit * -kShootSniper.throwImpulse, ForceMode2D::Impulse);
    RecoilMove(PowerHit, -SpeedBullet);
  }
  // Within the step this move target replaces the one above.
  if (Recoil) RecoilMove(PowerHit, recoilForce);
}

}  // namespace game
