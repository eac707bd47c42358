/*
 * Drives both gloves along the aim and fires a punch projectile from each. activated stores the
 * aim and duration, creates the projectiles on first use and enables the component; FixedUpdate
 * then counts time down, moves the gloves, calls Launch for each punch and disables the component
 * at 0. PowerHit is taken once, so a later change of dirPower does not bend the dash.
 */
#include "weapons/boxing_gloves/BoxingDash.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/boxing_gloves/BoxingCont.h"

namespace game {

void BoxingDash::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void BoxingDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (source && dash) source->PlayOneShot(dash);
  // FirstTime turns true once creation has been tried, so later dashes reuse the same projectiles.
  // A slot whose Instantiate failed stays empty and Launch skips it.
  if (!FirstTime && BoxGlove) {
    FirstTime = true;
    const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    for (size_t i = 0; i < 2 && !prefab.empty(); ++i) {
      GameObject* p = Instantiate(prefab, {}, 0, nullptr);
      if (!p) continue;
      if (auto* e = p->GetComponent<EFFECT_CLASS>()) e->Init(BoxGlove->rbgloves[i], playDir, TeamAb);
      PropulsePunch[i] = p;
    }
  }
  for (size_t i = 0; i < 2; ++i)
    if (GameObject* p = PropulsePunch[i].get()) {
      p->SetActive(false);
      RbPropulsePunch[i] = p->GetComponent<Rigidbody2D>();
    }
}

void BoxingDash::Launch(int i) {
  Rigidbody2D* glove = BoxGlove ? BoxGlove->rbgloves[static_cast<size_t>(i)] : nullptr;
  GameObject* p = PropulsePunch[static_cast<size_t>(i)].get();
  Rigidbody2D* rb = RbPropulsePunch[static_cast<size_t>(i)].get();
  if (!glove || !p || !rb) return;
  const Vec2 at = glove->position();
  // The added 90 degrees point the projectile's local down axis along the aim: an aim of (1, 0)
  // gives 90.
  const float deg = Mathf::Atan2Deg(PowerHit.y, PowerHit.x) + 90.f;
  p->transform()->SetPosition(Vec3{at.x, at.y, 0});
  p->transform()->SetEulerZ(deg);
  p->SetActive(true);
  rb->SetPosition(at);
  rb->SetRotation(deg);
  rb->SetVelocity({});  // a punch used before leaves at its own speed
  rb->AddForce(PowerHit * kBoxingDash.punchImpulse, ForceMode2D::Impulse);
}

void BoxingDash::FixedUpdate() {
  --time;
  if (BoxGlove) {
    const auto& k = kBoxingDash;
    // With a duration of 140, time is 139 on the first step, so the gloves travel for 19 steps
    // (139 to 121). Glove 0's punch leaves at 130, during the travel, and glove 1's at 119, after
    // it.
    if (time > k.travelWhileAbove) {
      const float dt = Time::fixedDeltaTime();
      if (Rigidbody2D* g = BoxGlove->rbgloves[1]) g->MovePosition(g->position() + PowerHit * (speedDash * dt));
      if (Rigidbody2D* g = BoxGlove->rbgloves[0])
        g->MovePosition(g->position() + PowerHit * (speedDash / k.glove0Divisor * dt));
    }
    if (time == k.secondPunchAt) Launch(1);
    if (static_cast<float>(time) == TotalTime - static_cast<float>(k.firstPunchAfter)) Launch(0);
  }
  if (time <= 0) SetEnabled(false);
}

}  // namespace game
