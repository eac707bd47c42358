/*
 * Runs a timed swing of the weapon. Activation takes the aim, starts the step count and shows the
 * streak; each physics step then drives the spin until the count runs out and Stop hides the
 * streak again. The streak is built once, as a child of the weapon's body, and reused by later
 * activations.
 */
#include "weapons/scythe/ScytheReap.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/scythe/ScytheCont.h"

namespace game {

void ScytheReap::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void ScytheReap::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  TotalTime = static_cast<float>(time);
  SetEnabled(true);
  if (source && reapSound) source->PlayOneShot(reapSound);
  if (!FirstTime && rbScythe) {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, {}, 0, rbScythe->transform())) {
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) {
          e->Init(rbScythe, playDir, TeamAb);
          effect = e;
        }
        sweep = fx;
      }
    } else {
      Log::Warn(gameObject()->name, ": no sweep template for ability ", numAbility);
    }
    // Set even when nothing was built, so an empty template name warns once and is not looked up
    // again.
    FirstTime = true;
  }
  if (GameObject* f = sweep.get()) {
    f->SetActive(false);  // a sweep over a running one starts afresh
    PlaceSweep();
    f->SetActive(true);
  }
  if (time <= 0) Stop();
}

void ScytheReap::PlaceSweep() {
  GameObject* f = sweep.get();
  if (!f) return;
  // Along the blade, on whichever side the blade is now: its up axis points to the tip.
  const SpriteRenderer* blade = scythe ? scythe->sp : nullptr;
  const float x = blade ? blade->transform()->localPosition().x : 0.f;
  f->transform()->SetLocalPosition(Vec3{x, sweepRise, 0});
  // A blade at x 0.6 gives 270 degrees, which turns the streak's up axis to +x; at x -0.6 it gives
  // 90, which is -x.
  f->transform()->SetLocalEulerZ(x > 0 ? 270.f : 90.f);
}

void ScytheReap::FixedUpdate() {
  if (rbScythe) {
    // Towards the side of the aim; with no side, the way the blade faces.
    float side = PowerHit.x != 0 ? PowerHit.x : (scythe && scythe->sp ? scythe->sp->transform()->localPosition().x : 0.f);
    // Positive is counter-clockwise, so an aim to the right spins the blade clockwise, as does a
    // side of 0. Writing the speed on each step keeps contacts and the hinge from wearing the
    // swing down.
    rbScythe->SetAngularVelocity(side < 0 ? sweepSpeed : -sweepSpeed);
  }
  --time;
  if (time <= 0) Stop();
}

void ScytheReap::Stop() {
  SetEnabled(false);
  if (GameObject* f = sweep.get()) f->SetActive(false);
}

}  // namespace game
