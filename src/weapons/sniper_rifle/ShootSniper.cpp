#include "weapons/sniper_rifle/ShootSniper.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/sniper_rifle/BullSn.h"
#include "weapons/sniper_rifle/SniperCont.h"

namespace game {

void ShootSniper::OnPoolObjectBuilt(GameObject* projectile, int /*slot*/) {
  if (auto* b = projectile->GetComponent<BullSn>()) b->sniperData = sniper;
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
