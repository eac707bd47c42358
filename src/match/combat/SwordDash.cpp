/*
 * Moves a blade along a fixed aim for a set number of physics steps. `activated` stores the aim
 * and the step count, plays the sound and shows the trail; `FixedUpdate` then moves the blade
 * until the count runs out and hides the trail again.
 */
#include "match/combat/SwordDash.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void SwordDash::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void SwordDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  TotalTime = static_cast<float>(time);
  if (source && dashSound) source->PlayOneShot(dashSound);
  // The trail is built once and reused, so `numAbility` picks its prefab only on that first
  // activation.
  if (!FirstTime && rbSword) {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, {}, 0, rbSword->transform())) {
        fx->transform()->SetLocalPosition(Vec3{flowOffset.x, flowOffset.y, 0});
        fx->transform()->SetLocalEulerZ(0);
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbSword, playDir, TeamAb);
        Flow = fx;
      }
    }
    FirstTime = true;
  }
  if (GameObject* f = Flow.get()) f->SetActive(true);
}

void SwordDash::FixedUpdate() {
  // Painted before the countdown: a dash of 20 steps shows 1 on its first step and 0.05 on its
  // last.
  if (setBar) setBar(sp, TotalTime > 0 ? time / TotalTime : 0.f);
  if (rbSword) rbSword->MovePosition(rbSword->position() + PowerHit * (speedDash * Time::fixedDeltaTime()));
  --time;
  if (time <= 0) {
    SetEnabled(false);
    if (GameObject* f = Flow.get()) f->SetActive(false);
  }
}

}  // namespace game
