/*
 * Drags a held body along with the effect for a set number of steps, then slows the struck fighter
 * and starts the count again. Trigger contacts work beside that cycle, knocking weapons away and
 * pushing the holder's body, both from the velocity of the linked body that OnEnable takes from
 * the Effect.
 */
#include "weapons/lollipop/LollipopHit.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/Effect.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"

namespace game {

void LollipopHit::OnEnable() {
  auto* eff = GetComponent<Effect>();
  if (!eff) return;
  // A link already set is kept; only empty ones are filled.
  if (!rb) rb = eff->rbLink;
  if (PlayerDirection* pd = eff->playDir.get(); pd && !corps) corps = pd->rb2;
}

void LollipopHit::Start() {
  if (suc) suc->SetEnabled(false);
}

void LollipopHit::OnDisable() {
  if (suc) suc->SetEnabled(false);
  time = 0;
}

void LollipopHit::FixedUpdate() {
  const auto& k = kLollipopHit;
  ++time;
  if (time <= k.dragSteps) {
    if (Rigidbody2D* dragged = contactRb.get()) {
      const Vec3 p = transform()->position();
      dragged->MovePosition(Vec2{p.x, p.y});
    }
    return;
  }
  if (CharHP* other = corpAutre.get(); other && other->corps) other->corps->SetVelocity(other->corps->velocity() / k.releaseSlow);
  if (suc) suc->SetEnabled(false);
  time = 0;
}

void LollipopHit::OnTriggerEnter2D(Collider2D* c) {
  const auto& k = kLollipopHit;
  Rigidbody2D* own = rb.get();
  if (!c || !own) return;
  GameObject* other = c->gameObject();
  if (other->CompareTag(Tags::kWeapon)) {
    if (Rigidbody2D* hit = c->attachedRigidbody()) {
      const float m = hit->mass();
      // Above heavyMass a heavier weapon leaves slower; otherwise the speed grows with mass, and
      // on that branch a mass of 0.5 gives exactly powerArme times the own velocity.
      hit->SetVelocity(m > k.heavyMass ? own->velocity() * powerArme / m : own->velocity() * (powerArme * 2 * m));
    }
    touch = true;
  }
  // Every side's body layer: a fighter of team 2 or 3 pushes back as one of team 0 or 1 does.
  if (Layers::IsBodyLayer(other->layer()))
    if (Rigidbody2D* back = corps.get()) back->SetVelocity(own->velocity() * k.bodyPushBack);
}

}  // namespace game
