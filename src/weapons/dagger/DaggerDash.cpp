/*
 * Plays one dash as a countdown: activated stores the aim and the time, and FixedUpdate launches
 * and brakes the bodies at set values of that time. The aim is read once, so moving the stick
 * later does not bend the dash. The place in the series lives in DaggerCont::numberOfUlt and
 * outlasts each dash.
 */
#include "weapons/dagger/DaggerDash.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/dagger/DaggerCont.h"

namespace game {

void DaggerDash::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void DaggerDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int /*TeamAb*/) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (source && dash) source->PlayOneShot(dash);
  Rigidbody2D* blade = dagger ? dagger->rbDagger : nullptr;
  if (!FirstTime && blade) {
    const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty())
      if (GameObject* fx = Instantiate(prefab, {}, 0, blade->transform())) {
        fx->transform()->SetLocalPosition(Vec3{0, 0, 0});
        Flow = fx;
      }
    // Set even when no effect was created, so creation is tried once and later dashes reuse Flow.
    FirstTime = true;
  }
  // Shown again on each dash; its own components hide it.
  if (GameObject* f = Flow.get()) f->SetActive(true);
}

void DaggerDash::FixedUpdate() {
  const auto& k = kDaggerDash;
  // Does not return: the rest of this last step still runs.
  if (--time <= 0) SetEnabled(false);
  if (!dagger) return;
  auto each = [this](auto&& fn) {
    for (Ref<Rigidbody2D>& r : dagger->rigid)
      if (Rigidbody2D* rb = r.get()) fn(*rb);
  };
  if (time == k.launchAt) {
    const Vec2 v = PowerHit * (dagger->numberOfUlt == 0 ? k.firstSpeed : k.secondSpeed);
    // One common velocity replaces each body's own, so the whole fighter leaves as a unit.
    each([v](Rigidbody2D& rb) { rb.SetVelocity(v); });
  }
  if (time == k.firstBrakeAt) each([](Rigidbody2D& rb) { rb.SetVelocity(rb.velocity() * 0.5f); });
  if (time == k.secondBrakeAt) {
    // A second halving: the two brakes together leave 0.5 * 0.5 = a quarter of the speed, other
    // forces aside.
    each([](Rigidbody2D& rb) { rb.SetVelocity(rb.velocity() * 0.5f); });
    // After the first dash the count goes 0 to 1 and the cooldown already running stands; after
    // the second it reaches 2, the rest of 200 steps replaces that cooldown and the series
    // restarts at 0.
    if (++dagger->numberOfUlt >= 2) {
      // The series is over: a long rest, whatever the weapon's data says.
      if (sp) sp->color = kDaggerCont.seriesEnd;
      dagger->TimeAbilityActive = dagger->TimeAbilityActiveMax = kDaggerCont.seriesRest;
      dagger->numberOfUlt = 0;
    }
  }
  if (time >= k.firstBrakeAt)
    if (Rigidbody2D* blade = dagger->rbDagger) blade->AddForce(PowerHit * (maniment * k.bladeFactor));
}

}  // namespace game
