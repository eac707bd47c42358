/*
 * Drives the blade along a fixed aim for a set number of steps while a streak shows. activated()
 * stores the aim and enables the component; FixedUpdate() moves the body, counts down, then
 * disables the component and hides the streak.
 */
#include "weapons/katana/KatanaSlash.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void KatanaSlash::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void KatanaSlash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  // Copied once, so later stick movement does not bend the slash; with no holder it is zero and
  // adds no movement.
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  TotalTime = static_cast<float>(time);
  if (source && slashSound) source->PlayOneShot(slashSound);
  if (!FirstTime && rbKatana) {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, {}, 0, rbKatana->transform())) {
        fx->transform()->SetLocalPosition(Vec3{trailOffset.x, trailOffset.y, 0});
        fx->transform()->SetLocalEulerZ(0);
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbKatana, playDir, TeamAb);
        Trail = fx;
      }
    }
    FirstTime = true;
  }
  if (GameObject* t = Trail.get()) t->SetActive(true);
}

void KatanaSlash::FixedUpdate() {
  // With speedDash 40, a 0.02 s step and an aim of length 1, the target lies 0.8 units ahead.
  // Moving before the countdown gives a timeAb of 14 its full 14 moves.
  if (rbKatana) rbKatana->MovePosition(rbKatana->position() + PowerHit * (speedDash * Time::fixedDeltaTime()));
  --time;
  if (time <= 0) {
    SetEnabled(false);
    if (GameObject* t = Trail.get()) t->SetActive(false);
  }
}

}  // namespace game
