/*
 * Runs a timed power that shows a touch effect on the club. activated() starts the countdown and
 * enables the component, building the effect on first use and only showing it again later.
 * FixedUpdate() counts the steps down, then disables the component and hides the effect.
 */
#include "weapons/icecream/FrostScoop.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void FrostScoop::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void FrostScoop::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  TotalTime = static_cast<float>(time);
  SetEnabled(true);
  if (source && scoopSound) source->PlayOneShot(scoopSound);
  // FirstTime turns true once a build was tried, even if the name was empty or Instantiate gave
  // null, so that is not retried; without a body it stays false.
  if (!FirstTime && rbIceCream) {
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, {}, 0, rbIceCream->transform())) {
        fx->transform()->SetLocalPosition(Vec3{frostOffset.x, frostOffset.y, 0});
        fx->transform()->SetLocalEulerZ(0);
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbIceCream, playDir, TeamAb);
        Frost = fx;
      }
    }
    FirstTime = true;
  }
  if (GameObject* f = Frost.get()) f->SetActive(true);
}

void FrostScoop::FixedUpdate() {
  // A timeAb of 150 returns early 149 times and ends on the 150th step.
  --time;
  if (time > 0) return;
  SetEnabled(false);
  // The touch hides itself once it has frozen someone; an unused one goes with the time.
  if (GameObject* f = Frost.get()) f->SetActive(false);
}

}  // namespace game
