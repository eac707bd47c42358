/*
 * Runs a fuse in two phases told apart by explose. OnEnable restarts the count; FixedUpdate then
 * adds one per step while contacts multiply the count, and at the fuse length it swaps the smoke
 * for the blast. After that, FixedUpdate only waits for the blast to go inactive and switches the
 * object off, and OnDisable hides the blast for the next use.
 */
#include "weapons/potion/PotionExpose.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"

namespace game {

void PotionExpose::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void PotionExpose::BindBlast() {
  // Tried at each enabling until both the holder and the blast are there; only then is the flag
  // set.
  if (blastBound_ || !eff || !eff->playDir) return;
  GameObject* blast = Explosion.get();
  if (!blast) return;
  blastBound_ = true;
  if (auto* e = blast->GetComponent<EFFECT_CLASS>()) e->Init(eff->rbLink.get(), eff->playDir.get(), eff->teamEffect);
}

void PotionExpose::OnEnable() {
  BindBlast();
  explose = false;
  time = 0;
  for (SpriteRenderer* s : sp)
    if (s) s->SetEnabled(true);
  if (cc) cc->SetEnabled(true);
  Invoke("taille", kPotionExpose.sizeDelay, [this] { taille(); });
  if (GameObject* f = Fumer.get()) f->SetActive(true);
}

void PotionExpose::taille() {
  const Rigidbody2D* linked = eff ? eff->rbLink.get() : nullptr;
  if (!linked) return;
  transform()->SetLocalScale(linked->transform()->localScale() * kPotionExpose.sizeOfLinked);
}

void PotionExpose::FixedUpdate() {
  if (explose) {
    // The blast switches itself off; the potion follows it.
    const GameObject* blast = Explosion.get();
    if (!blast || !blast->activeSelf()) gameObject()->SetActive(false);
    return;
  }
  ++time;
  if (time < timeToDesactive) return;
  time = 0;
  explose = true;
  if (source && PowerAbilityEXPLOSE) source->PlayOneShot(PowerAbilityEXPLOSE);
  if (GameObject* blast = Explosion.get()) {
    blast->transform()->SetLocalPosition(Vec3{0, 0, 0});
    blast->SetActive(true);
  }
  if (GameObject* f = Fumer.get()) f->SetActive(false);
}

void PotionExpose::OnCollisionEnter2D(const Collision2D& col) {
  const auto& k = kPotionExpose;
  const GameObject* other = col.collider ? col.collider->gameObject() : col.gameObject;
  if (!other) return;
  const bool ground = other->CompareTag(Tags::kGround);
  // The count is capped at the fuse length: repeated contacts would overflow it.
  auto times = [&](int f) {
    // With a fuse of 90, a contact of factor 3 turns 10 into 30 and 40 into 90, which explodes on
    // the next step. A count of 0 stays 0.
    time = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(time) * f, std::max(timeToDesactive, 0)));
  };
  // Ground by both tag and layer skips this factor; with InstaExplose it gets only the ground
  // factor below.
  if (!(ground && other->layer() == Layers::kGround) && !MegaBomb) times(InstaExplose ? k.instaFactor : k.contactFactor);
  if (ground && InstaExplose) times(k.instaGroundFactor);
}

void PotionExpose::OnDisable() {
  if (rb) rb->SetConstraints(RigidbodyConstraints2D::None);
  if (GameObject* blast = Explosion.get()) blast->SetActive(false);
}

}  // namespace game
