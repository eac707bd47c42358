/*
 * Runs the charged laser in two stages: activation prepares the glow and the hidden flash, then
 * the fixed steps push, turn and slow until one of them fires. The glow and flash are made once
 * and reused, and timeMax is the reference from which the charge steps are counted.
 */
#include "weapons/arm_cannon/ArmCannonRedLaser.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void ArmCannonRedLaser::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const bool firstUse = !FirstTime;
  timeMax = timeAb;
  GameObject* parent = arme.get();
  Transform* under = parent ? parent->transform() : nullptr;
  CommonStart(timeAb, playdirPl, numAbility, TeamAb, prep, kArmCannonRedLaser.prepVolume, under);
  if (firstUse) {
    const std::string glow = ListPrefabEffect ? ListPrefabEffect->At(1) : std::string();
    if (GameObject* go = glow.empty() ? nullptr : Instantiate(glow, under ? under->position() : Vec3{}, 0, under)) {
      if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rb.get(), playDir.get(), TeamAbi);
      LaserPrep = go;
      if (go->transform()->childCount() > 0) {
        GameObject* flash = go->transform()->GetChild(0)->gameObject();
        // Detached so that the flash neither moves with the cannon nor shows and hides with the
        // glow.
        flash->transform()->SetParent(nullptr);
        flash->SetActive(false);
        LaserEffect = flash;
      }
    }
  }
  const Vec3 muzzle = SpawnPoint ? SpawnPoint->position() : transform()->position();
  if (GameObject* g = LaserPrep.get()) {
    g->transform()->SetPosition(muzzle);
    g->SetActive(true);
  }
  if (GameObject* f = LaserEffect.get()) {
    f->transform()->SetPosition(muzzle);
    // Hides a flash still showing from the previous firing; Fire shows it again.
    f->SetActive(false);
    Log::Debug(gameObject()->name, ": laser flash on ", f->activeSelf());
  }
}

void ArmCannonRedLaser::FixedUpdate() {
  --time;
  if (time <= 0) SetEnabled(false);  // the rest of this step still runs
  const auto& k = kArmCannonRedLaser;
  // With timeMax 45 and time counting down from it, steps 44 to 5 charge, 40 in all, and the shot
  // leaves at 6, the 39th.
  if (time < timeMax - k.chargeSteps) return;
  // For an aim along +x the angle is 0 + 90, which turns the barrel's +y end to -x, the way Fire
  // pushes the laser.
  const float angle = Mathf::Atan2Deg(PowerHit.y, PowerHit.x) + k.turnOffset;
  if (Rigidbody2D* r = rb.get()) {
    r->MoveRotation(angle);
    r->AddForce(PowerHit * recoilForce);
  }
  if (PlayerDirection* pd = playDir.get())
    for (Rigidbody2D* b : {pd->AvanceCorps, pd->rb2, pd->tete})
      if (b) b->SetVelocity(b->velocity() / k.holdBack);
  if (GameObject* g = LaserPrep.get(); g && SpawnPoint) g->transform()->SetPosition(SpawnPoint->position());
  if (time == timeMax - k.fireStep) Fire(angle);
}

void ArmCannonRedLaser::Fire(float angle) {
  const auto& k = kArmCannonRedLaser;
  if (Rigidbody2D* l = Laser()) {
    l->transform()->SetPosition(transform()->position());
    l->transform()->SetEulerZ(angle);
    l->gameObject()->SetActive(true);
    l->AddForce(PowerHit * -SpeedBullet, ForceMode2D::Impulse);  // its velocity is kept
  }
  // With recoilForce 20 the kick is -10 times PowerHit, opposite to the charge push.
  if (Rigidbody2D* r = rb.get()) r->AddForce(PowerHit * (recoilForce * k.kick), ForceMode2D::Impulse);
  if (GameObject* f = LaserEffect.get(); f && SpawnPoint) {
    f->transform()->SetPosition(SpawnPoint->position());
    f->transform()->SetEulerZ(SpawnPoint->eulerZ());
    f->SetActive(true);
  }
  if (source && shot) source->PlayOneShot(shot, k.shotVolume);
}

}  // namespace game
