/*
 * Shows a light parented to the torch and blinks it on a second, shorter countdown inside the
 * power's own. The first activation makes the light, later ones show the same object again, and
 * Stop hides it and gives back the rotation lock.
 */
#include "weapons/flashlight/flashLightAb2.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void flashLightAb2::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void flashLightAb2::MakeLight() {
  const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(0) : std::string();
  if (prefab.empty() || !arme || obj.empty()) return;
  const Vec3 at = transform()->position();
  GameObject* light = Instantiate(prefab, at, transform()->eulerZ(), arme->transform());
  if (!light) return;
  if (auto* e = light->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir, TeamAbi);
  Transform* t = light->transform();
  // The divisor is negative, so the offset points down the torch: a local scale of 1.1 gives about
  // -0.995.
  t->SetLocalPosition(Vec3{0, t->localScale().y / kFlashlightBlink.hangDivisor, 0});
  light->SetActive(false);
  obj[0] = light;
}

void flashLightAb2::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  numAb = numAbility;
  TeamAbi = TeamAb;
  SetEnabled(true);
  if (!FirstTime) {
    MakeLight();
    FirstTime = true;
  }
  if (GameObject* l = Light()) l->SetActive(true);
  timeSteady = kFlashlightBlink.litSteps;
  if (source && lightSound) source->PlayOneShot(lightSound);
  // The lock is claimed only if the torch could still turn; one set elsewhere is therefore never
  // lifted here.
  if (rb && !rb->freezeRotation()) {
    rb->SetFreezeRotation(true);
    rotationHeld_ = true;
  }
}

void flashLightAb2::FixedUpdate() {
  --time;
  // With 90 steps the light goes off when time reaches 70, on at 60, and so on by tens. The toggle
  // at 0 would light it again, but Stop follows in the same step and hides it.
  if (timeSteady > 0 && --timeSteady == 0) {
    if (rb && rotationHeld_) rb->SetFreezeRotation(false);
    rotationHeld_ = false;
    if (GameObject* l = Light()) l->SetActive(!l->activeSelf());
    timeSteady = kFlashlightBlink.blinkSteps;
  }
  if (time <= 0) Stop();
}

void flashLightAb2::Stop() {
  SetEnabled(false);
  if (GameObject* l = Light()) l->SetActive(false);
  if (rb && rotationHeld_) rb->SetFreezeRotation(false);
  rotationHeld_ = false;
}

}  // namespace game
