/*
 * Moves what enters a portal's trigger to its partner and counts down, in fixed steps, until a
 * carried fighter is let go. The trigger callback sorts entries into loose parts, moved at once,
 * and fighters, whose colliders and rotation are taken and remembered. FixedUpdate then runs the
 * countdown to Release, which also runs on disabling, on destruction and before a new carry. The
 * two portals share no state but write each other's refusal counter.
 */
#include "weapons/portal_gun/Portal.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/WeaponData.h"
#include "match/effects/ColisionAera.h"
#include "match/fighter/Pied.h"
#include "match/health/CharHP.h"

namespace game {

namespace {
void LookUpSource(AudioSource*& source) {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}
void ClearFoot(Rigidbody2D* rb) {
  if (auto* foot = rb->GetComponent<Pied>()) foot->haut = false;
}
}  // namespace

void Portal::Awake() { LookUpSource(source); }

bool Portal::PartnerActive() const {
  const GameObject* p = AutrePortal.get();
  return p && p->activeInHierarchy();
}

Portal* Portal::Partner() const {
  GameObject* p = AutrePortal.get();
  return p ? p->GetComponent<Portal>() : nullptr;
}

void Portal::OnEnable() {
  TimeRecup = 0;
  LookUpSource(source);
  time = 0;
  // Starting from the partner's present state keeps a portal that opens second silent; the one
  // already open sees the change and plays the sound.
  poralState = PartnerActive();
}

void Portal::OnDisable() {
  TimeRecup = 0;
  // Closed or moved mid-carry: the fighter must not stay without its colliders.
  Release();
  TimeUndoRotation = 0;
}

void Portal::FixedUpdate() {
  const bool partner = PartnerActive();
  if (partner && !poralState && source && openSound) source->PlayOneShot(openSound);
  if (GameObject* closed = PortalFermer.get()) closed->SetActive(!partner);
  if (DegatZone) DegatZone->DAMAGE = partner ? kPortal.damage : 0.f;
  if (TimeRecup > 0) --TimeRecup;
  ++time;
  // Expiry waits for a carry to finish. The count runs on meanwhile, so an overdue portal closes
  // on the first step that finds the countdown at 0.
  if (time >= timeToDesactive && TimeUndoRotation == 0) {
    time = 0;
    gameObject()->SetActive(false);
    return;
  }
  if (TimeUndoRotation > 0) {
    --TimeUndoRotation;
    if (TimeUndoRotation == 1) Release();
  }
  poralState = partner;
}

void Portal::OnTriggerEnter2D(Collider2D* c) {
  // The passing methods use AutrePortal unchecked, relying on this test of the partner.
  if (!c || TimeRecup != 0 || TimeUndoRotation != 0 || !PartnerActive()) return;
  if (auto* marker = c->gameObject()->GetComponent<teleportable>()) {
    // A disabled marker stops the entry here; it is not tried as a fighter instead.
    if (marker->enabled()) PassLoose(c);
    return;
  }
  if (Layers::IsBodyLayer(c->gameObject()->layer())) PassFighter(c);
}

void Portal::PassLoose(Collider2D* c) {
  const Vec3 here = transform()->position(), there = AutrePortal->transform()->position();
  DistanceToTeleport = there - here;
  if (Rigidbody2D* b = c->attachedRigidbody()) {
    ContraitePortail = b->constraints();
    b->SetFreezeRotation(true);
    b->MovePosition(b->position() + Vec2(DistanceToTeleport));
    b->SetConstraints(ContraitePortail);
  }
  // Only the partner refuses, so the part is not sent straight back while this portal can take
  // another at once.
  if (Portal* p = Partner()) p->TimeRecup = kPortal.looseRefusal;
}

void Portal::PassFighter(Collider2D* c) {
  Transform* parent = c->transform()->parent();
  if (!parent) return;
  Release();  // nothing may stay switched off from an earlier carry
  // Set before anything moves, so the fighter's other limbs do not start a second carry. When its
  // colliders return after 9 steps, about 41 steps of refusal remain at the partner.
  TimeRecup = kPortal.fighterRefusal;
  if (Portal* p = Partner()) p->TimeRecup = kPortal.fighterRefusal;
  const Vec3 here = transform()->position(), there = AutrePortal->transform()->position();
  DistanceToTeleport = there - here;
  ParentStick = parent->gameObject();

  const std::vector<Rigidbody2D*> bodies = ParentStick->GetComponentsInChildren<Rigidbody2D>();
  for (Collider2D* col : ParentStick->GetComponentsInChildren<Collider2D>()) {
    if (!col->enabled()) continue;  // already off for a reason of its own
    col->SetEnabled(false);
    ColidMem.push_back(col);
  }
  if (!bodies.empty()) {
    // One body picked at random stands for the whole figure: at -20 all carried bodies are
    // stopped, at -10 they keep their speed.
    const int i = Random::Global().Range(0, static_cast<int>(bodies.size()));
    if (bodies[static_cast<size_t>(i)]->velocity().y < kPortal.restFallSpeed)
      for (Rigidbody2D* b : bodies)
        if (!b->GetComponent<teleportable>()) b->SetVelocity({});
  }
  // The figure is shifted whole, its centre onto the partner: shifted by the gap between the
  // portals, the far side of the body could end beyond the surface the partner stands off.
  Vec2 centre{};
  int carried = 0;
  for (Rigidbody2D* b : bodies)
    if (!b->GetComponent<teleportable>()) {
      centre += b->position();
      ++carried;
    }
  // Unweighted mean of the carried bodies: with two at (0,0) and (0,2) and the partner at (10,5),
  // the shift is (10,4) and the pose is kept.
  const Vec2 shift = carried > 0 ? Vec2(there) - centre / static_cast<float>(carried) : Vec2{};
  for (Rigidbody2D* b : bodies) {
    if (b->GetComponent<teleportable>()) continue;
    ClearFoot(b);
    // Bodies already frozen are not recorded, so Release leaves them frozen.
    if (!b->freezeRotation()) {
      b->SetFreezeRotation(true);
      frozen_.push_back(b);
    }
    b->MovePosition(b->position() + shift);
  }
  if (source && PowerAbility1) source->PlayOneShot(PowerAbility1, kPortal.passVolume);
  TimeUndoRotation = kPortal.carrySteps;
}

void Portal::Release() {
  GameObject* fighter = ParentStick.get();
  const CharHP* hp = fighter ? fighter->GetComponent<CharHP>() : nullptr;
  // A fighter that died meanwhile keeps its colliders off, as its death left them.
  const bool dead = hp && hp->death;
  if (!dead) {
    for (auto& c : ColidMem)
      if (Collider2D* col = c.get()) col->SetEnabled(true);
    for (auto& b : frozen_)
      if (Rigidbody2D* rb = b.get()) rb->SetFreezeRotation(false);
  }
  if (fighter && !ColidMem.empty())
    for (Rigidbody2D* b : fighter->GetComponentsInChildren<Rigidbody2D>()) ClearFoot(b);
  // Emptied even for a dead fighter, which makes a repeated call harmless: it finds nothing to
  // give back.
  ColidMem.clear();
  frozen_.clear();
}

}  // namespace game
