/*
 * Runs the kick as a countdown of physics steps. Starting it copies the aim, enables the component
 * and, the first time only, builds a trail on each boot and one blast object for later kicks to
 * reuse. Each step then counts down and, early in the run, pushes the boots and the head in
 * opposite directions, until the component switches itself off.
 */
#include "weapons/boots/BootsDash.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/effects/DestroyInTime.h"
#include "match/fighter/Pied.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/boots/BootsCont.h"

namespace game {

void BootsDash::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void BootsDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  GoOn1 = GoOn2 = true;
  TotalTime = static_cast<float>(time);
  if (source && dash) source->PlayOneShot(dash);
  if (!FirstTime && Boots) {
    const std::string thrust = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    const std::string blast = ListPrefabEffect ? ListPrefabEffect->At(numAbility + 1) : std::string();
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* boot = Boots->rbBoots[i];
      if (!boot || thrust.empty()) continue;
      if (GameObject* fx = Instantiate(thrust, {}, 0, boot->transform())) {
        fx->transform()->SetLocalPosition(Vec3{kBootsDash.thrustOffset.x, kBootsDash.thrustOffset.y, 0});
        fx->transform()->SetLocalEulerZ(0);
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(boot, playDir, TeamAb);
        // The thrust's streak goes by itself soon after the thrust.
        if (!fx->GetComponent<DestroyInTime>()) fx->AddComponent<DestroyInTime>()->timeToDesactive = kBootsDash.thrustTrailLife;
        PropulsePunch[i] = fx;
      }
    }
    if (!blast.empty())
      if (GameObject* fx = Instantiate(blast)) {
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(Boots->rbBoots[1], playDir, TeamAb);
        ExplosionBoots = fx;
      }
    FirstTime = true;
  }
  for (size_t i = 0; i < 2; ++i)
    if (GameObject* fx = PropulsePunch[i].get()) {
      fx->SetActive(true);
      RbPropulsePunch[i] = fx->GetComponent<Rigidbody2D>();
    }
  // The blast starts each kick hidden, so one left showing by the kick before does not carry over.
  if (GameObject* fx = ExplosionBoots.get()) fx->SetActive(false);
}

void BootsDash::FixedUpdate() {
  if (--time <= 0) {
    SetEnabled(false);
    GoOn1 = GoOn2 = false;
  }
  // With the prefab's 156 steps the countdown reads 155 at the first push and 141 at the last,
  // which makes 15 steps of thrust; the rest of the run applies no force.
  if (time < kBootsDash.thrustUntil || !Boots) return;
  Rigidbody2D* head = playDir ? playDir->tete : nullptr;
  for (Ref<Pied>& r : Boots->bootPied) {
    Pied* p = r.get();
    if (!p) continue;
    if (auto* foot = p->GetComponent<Rigidbody2D>()) foot->AddForce(PowerHit * speedDash);
    // Applied once per boot: at 260 N a boot the head gets -130 N twice, so with both boots
    // present the pushes sum to zero.
    if (head) head->AddForce(PowerHit * (kBootsDash.headShare * speedDash));
  }
}

}  // namespace game
