#include "weapons/portal_gun/PortalGunShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void PortalGunShot::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void PortalGunShot::BindOnce() {
  for (Effect* p : Portals) {
    if (!p) continue;
    p->Init(rb, playDir, TeamAbi);
    p->gameObject()->SetActive(false);
  }
  // The portals and shots stay where they are put, whatever the gun does next.
  for (Effect* p : Portals) {
    if (!p) continue;
    if (auto* prb = p->GetComponent<Rigidbody2D>()) prb->SetFreezeRotation(true);
    p->transform()->SetParent(nullptr);
  }
  for (Rigidbody2D* b : bullets) {
    if (!b) continue;
    // The shots take the holder's side too, or they would meet its own body.
    if (auto* e = b->GetComponent<Effect>()) e->Init(rb, playDir, TeamAbi);
    b->SetFreezeRotation(true);
    b->transform()->SetParent(nullptr);
  }
  FirstTime = true;
}

void PortalGunShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  numAb = numAbility;
  TeamAbi = TeamAb;
  if (!FirstTime) BindOnce();
  portalNum = (portalNum + 1) % 2;
  Rigidbody2D* b = portalNum < static_cast<int>(bullets.size()) ? bullets[static_cast<size_t>(portalNum)] : nullptr;
  if (b) {
    // A shot still in flight is taken back to the muzzle: hiding it would open its portal here.
    const Vec3 m = SpawnPoint ? SpawnPoint->position() : transform()->position();
    b->transform()->SetPosition(m);
    b->gameObject()->SetActive(true);
    b->SetPosition({m.x, m.y});
    b->SetVelocity({});
    b->AddForce(PowerHit * -SpeedBullet, ForceMode2D::Impulse);
  }
  if (source && shot) source->PlayOneShot(shot);
}

void PortalGunShot::FixedUpdate() {
  time -= 1;
  if (time <= 0) SetEnabled(false);
}

}  // namespace game
