/*
 * Runs the throw as one countdown: activated sets two marks below the starting count, FixedUpdate
 * pushes the ball until the first mark, where Blast freezes it, and Release thaws it at the
 * second. The bits in frozen_ link the two, telling Release what to clear and holding() whether
 * there is anything to clear.
 */
#include "weapons/flail/FlailExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void FlailExplosion::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void FlailExplosion::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  Release();  // a power still running gives the ball back before the new throw
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  numAb = numAbility;
  TeamAbi = TeamAb;
  // With 80 steps the marks are 30 and 75. The count drops before it is tested, so the push acts
  // at 79 down to 75, five steps, the last in the same step as the blast.
  timeToStop = time - kFlailThrow.hangSteps;
  timeToActive = time - kFlailThrow.throwSteps;
}

void FlailExplosion::FixedUpdate() {
  --time;
  if (time >= timeToActive && rb) rb->AddForce(PowerHit * SpeedBeforeExplose);
  if (time == timeToActive) Blast();
  if (time == timeToStop) Release();
  // A power too short to reach the release still frees the ball as it ends.
  if (time <= 0) SetEnabled(false);
}

void FlailExplosion::Blast() {
  if (!rb) return;
  if (!FirstTime) {
    auto make = [&](int entry) -> GameObject* {
      const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(entry) : std::string();
      if (prefab.empty()) return nullptr;
      GameObject* fx = Instantiate(prefab, {}, 0, rb->transform());
      if (fx)
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir.get(), TeamAbi);
      return fx;
    };
    // Made once and then reused, so the ability number of the first blast picks both templates for
    // good.
    explose1 = make(2 * numAb);
    explose2 = make(2 * numAb + 1);
    FirstTime = true;
  }
  for (GameObject* fx : {explose1.get(), explose2.get()}) {
    if (!fx) continue;
    fx->SetActive(false);  // one still showing starts over
    fx->transform()->SetLocalPosition(Vec3{0, 0, 0});
    fx->SetActive(true);
  }
  if (source && explose) source->PlayOneShot(explose);
  const RigidbodyConstraints2D before = rb->constraints();
  // Records just the bits that were clear, so a constraint already on the ball before the blast
  // outlives Release.
  frozen_ = frozen_ | (RigidbodyConstraints2D::FreezeAll & ~before);
  rb->SetConstraints(before | RigidbodyConstraints2D::FreezeAll);
}

void FlailExplosion::Release() {
  if (!holding()) return;
  if (rb) rb->SetConstraints(rb->constraints() & ~frozen_);
  frozen_ = RigidbodyConstraints2D::None;
}

}  // namespace game
