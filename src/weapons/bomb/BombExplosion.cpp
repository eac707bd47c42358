/*
 * Runs a pooled bomb through its cycle: OnEnable resets the fuse, FixedUpdate counts it and calls
 * Explode, and later steps wait for the blast to go inactive before switching the bomb off.
 * Contacts only raise the count; the explosion itself always comes from FixedUpdate.
 */
#include "weapons/bomb/BombExplosion.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"

namespace game {

void BombExplosion::Awake() {
  sp = GetComponent<SpriteRenderer>();
  cc = GetComponent<CircleCollider2D>();
}

void BombExplosion::FindSource() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void BombExplosion::Start() { FindSource(); }

void BombExplosion::OnEnable() {
  FindSource();
  // Undoes what Explode left behind, since the same object is used again: hidden sprite, collider
  // off, smoke off, kinematic body.
  explose = false;
  time = 0;
  if (sp) sp->SetEnabled(true);
  if (cc) cc->SetEnabled(true);
  if (GameObject* f = Fumer.get()) f->SetActive(true);
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->SetBodyType(BodyType::Dynamic);
}

void BombExplosion::BindBlast() {
  if (blastBound_) return;
  blastBound_ = true;
  const Effect* own = GetComponent<Effect>();
  GameObject* blast = Explosion.get();
  auto* e = blast ? blast->GetComponent<Effect>() : nullptr;
  if (own && e) e->Init(own->rbLink.get(), own->playDir.get(), own->teamEffect);
}

void BombExplosion::Explode() {
  time = 0;
  explose = true;
  if (source && PowerAbilityEXPLOSE) source->PlayOneShot(PowerAbilityEXPLOSE);
  if (sp) sp->SetEnabled(false);
  if (cc) cc->SetEnabled(false);
  // With its collider off nothing would hold the bomb up: the blast stays where it went off.
  if (auto* rb = GetComponent<Rigidbody2D>()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity(0);
    rb->SetBodyType(BodyType::Kinematic);
  }
  if (GameObject* b = Explosion.get()) {
    // Owner and side are handed over before the blast is switched on, so it is never active
    // without them.
    BindBlast();
    b->transform()->SetLocalPosition(Vec3{0, 0, 0});
    b->SetActive(true);
  }
  if (GameObject* f = Fumer.get()) f->SetActive(false);
}

void BombExplosion::FixedUpdate() {
  if (!explose) {
    time += 1;
    if (time >= timeToDesactive) Explode();
    return;
  }
  GameObject* b = Explosion.get();
  if (!b || !b->activeSelf()) gameObject()->SetActive(false);
}

// A count of 30 doubled under a length of 50 gives 50, not 60. The product is taken in long long
// so it can't overflow before the cap; a count of 0 stays 0.
void BombExplosion::Multiply(int f) { time = static_cast<int>(std::min<long long>(1LL * time * f, timeToDesactive)); }

void BombExplosion::OnCollisionEnter2D(const Collision2D& col) {
  const GameObject* other = col.collider ? col.collider->gameObject() : nullptr;
  if (!other) return;
  const bool ground = other->CompareTag(Tags::kGround);
  // Only an object with both the ground layer and the ground tag is exempt here. One with the tag
  // alone gets both factors under InstaExplose: a count of 1 becomes 20, then 200, within the fuse
  // length.
  if (!(other->layer() == Layers::kGround && ground) && !MegaBomb)
    Multiply(InstaExplose ? kBombFuse.instaFactor : kBombFuse.contactFactor);
  if (ground && InstaExplose) Multiply(kBombFuse.groundFactor);
}

}  // namespace game
