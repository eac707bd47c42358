/*
 * Resolves each trigger contact in one pass, first as a fighter's body part, then as a weapon.
 * Both cases share the active flag, which is true while the arc rests: Rest() raises it and a
 * delayed call lowers it, so a strike of either kind holds off both.
 */
#include "weapons/blades/elecBlade.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/Effect.h"
#include "match/common/RefereeLink.h"
#include "match/effects/ColisionAera.h"
#include "match/health/CharHP.h"
#include "match/state/GameManager.h"

namespace game {

void elecBlade::Start() {
  GameManag = FindObjectOfType<GameManager>();
  if (Sound && !source) source = ColisionAera::SharedSource();
  // Out from under the arc, the spark is neither stretched with it nor hidden when it goes off.
  if (elec) elec->SetParent(nullptr);
}

void elecBlade::OnEnable() {
  if (!getData) FetchState();
  if (Sound && !source) source = ColisionAera::SharedSource();
}

void elecBlade::FetchState() {
  GameObject* m = Find(GameManager::kObjectName);
  if (m) GameManag = m->GetComponent<GameManager>();
  // Set even when no manager was found, so this lookup by name runs once.
  getData = true;
}

void elecBlade::Rest(float seconds) {
  active = true;
  Invoke("ready", seconds, [this] { active = false; });
}

void elecBlade::OnTriggerEnter2D(Collider2D* c) {
  if (!c) return;
  GameObject* part = c->gameObject();
  // The fighter the struck part belongs to, found once and used for the damage.
  CharHP* hp = Layers::IsBodyLayer(part->layer()) && !active ? part->GetComponentInParent<CharHP>() : nullptr;
  if (hp) {
    if (!getData) FetchState();
    const float f = ColisionAera::PartFactor(part);
    if (f > 0) {
      const float damage = DAMAGE * f * ColisionAera::DamageMult(GameManag);
      RefereeLink::countDamage(Effect::OwnerOf(gameObject()), hp, damage);
      hp->ApplyDamage(damage);
    }
    // Outside the factor test: a part with factor 0 takes no damage but still paralyses its
    // fighter and starts the rest.
    hp->ParalyseReverseTimer(kElecBlade.paralysis, false);
    Rest(kElecBlade.restAfterFighter);
    // A spark still showing stays where it is; a new strike doesn't move it.
    if (elec && !elec->gameObject()->activeSelf()) {
      const Vec3 at = part->transform()->position();
      elec->SetPosition(Vec3{at.x, at.y, elec->position().z});
      const float y = elec->localScale().y;
      elec->SetLocalScale(Vec3{y, y, 1});
      elec->gameObject()->SetActive(true);
    }
    if (source && ColSound1) source->PlayOneShot(ColSound1, kElecBlade.soundVolume);
  }
  const bool weapon = part->CompareTag(Tags::kWeapon) ||
                      (c->attachedRigidbody() && c->attachedRigidbody()->gameObject()->CompareTag(Tags::kWeapon));
  // A fighter strike above has already set active, so one contact never does both.
  if (weapon && !active) {
    if (Rigidbody2D* b = c->attachedRigidbody()) b->SetVelocity(b->velocity() * -1.f);
    Rest(kElecBlade.restAfterWeapon);
  }
}

}  // namespace game
