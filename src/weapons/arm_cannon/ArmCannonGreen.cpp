/*
 * Fires the green shot: common start, muzzle flash, launch, then optional recoil. The flash is
 * created on the first use and kept in effectShot, so later uses only move and show it again.
 */
#include "weapons/arm_cannon/ArmCannonGreen.h"

#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"

namespace game {

void ArmCannonGreen::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  // Read before CommonStart, so a change to FirstTime in that call cannot hide the first use.
  const bool firstUse = !FirstTime;
  GameObject* parent = arme.get();
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, shot, volume, parent ? parent->transform() : nullptr);
  if (firstUse) {
    const std::string flash = ListPrefabEffect ? ListPrefabEffect->At(1) : std::string();
    if (GameObject* go = flash.empty() ? nullptr : Instantiate(flash)) {
      if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rb.get(), playDir.get(), TeamAbi);
      effectShot = go;
    }
  }
  if (GameObject* fx = effectShot.get(); fx && SpawnPoint) {
    fx->transform()->SetPosition(SpawnPoint->position());
    fx->transform()->SetEulerZ(SpawnPoint->eulerZ());
    fx->SetActive(true);
  }
  // The one shot, idle or still flying, keeps its velocity and takes the new push on top.
  if (Rigidbody2D* b = Bullet(0); b && SpawnPoint) LaunchAlongAim(*b, *SpawnPoint, PowerHit, SpeedBullet, Aim(), false);
  // Recoil does not depend on a shot or muzzle having been found.
  if (Recoil) RecoilMove(PowerHit, recoilForce);
}

}  // namespace game
