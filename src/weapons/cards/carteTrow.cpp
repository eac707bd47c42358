/*
 * Runs one thrown card from the moment it is enabled until it is hidden, with CartType deciding
 * which behaviour is live. OnEnable readies the card, the contact callbacks start a burst, a link
 * or a swap, and FixedUpdate carries the fuse, the pull or the swap phases forward. Burst, Link
 * and the last swap phase schedule desactivateCard, while leaving range or touching lava hides the
 * card at once. State that must not reach the next flight is cleared in ResetCard or OnEnable.
 */
#include "weapons/cards/carteTrow.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"
#include "match/common/ContactTag.h"
#include "match/effects/ColisionAera.h"
#include "match/effects/DestroyInTime.h"
#include "match/health/CharHP.h"
#include "weapons/cards/CardAbility.h"
#include "weapons/cards/CardCont.h"

namespace game {

namespace {

// One name for the hides set by Burst, Link and SwapStep, so the single CancelInvoke in OnEnable
// covers them.
constexpr const char* kDeactivate = "desactivateCard";

Vec2 Flat(const Transform* t) {
  const Vec3 p = t->position();
  return {p.x, p.y};
}

// Every body of a fighter but the timed pieces it carries.
void BodiesUnder(Transform* root, std::vector<Ref<Rigidbody2D>>& out) {
  out.clear();
  if (!root) return;
  for (Rigidbody2D* b : root->gameObject()->GetComponentsInChildren<Rigidbody2D>())
    if (!b->GetComponent<DestroyInTime>()) out.emplace_back(b);
}

Transform* ParentOrSelf(Transform* t) { return t && t->parent() ? t->parent() : t; }

}  // namespace

void carteTrow::Awake() {
  sp = GetComponent<SpriteRenderer>();
  rb = GetComponent<Rigidbody2D>();
  if (!source) source = ColisionAera::SharedSource();
  // The markers stand at the fighters, not on the flying card.
  for (auto& m : telepSignal)
    if (GameObject* g = m.get()) g->transform()->SetParent(nullptr);
}

void carteTrow::OnEnable() {
  CancelInvoke(kDeactivate);  // a hide left over from the last flight must not cut this one
  CartType = cardAb ? cardAb->numAb : 0;
  burst_ = false;
  TimeExplose = 0;
  Show(explose, false);
  Show(Trace, false);
  Color tint = kCard.explosive;
  switch (static_cast<CardType>(CartType)) {
    case CardType::Explosive:
      Show(Trace, true);
      if (auto* trail = Trace ? Trace->GetComponent<TrailRenderer>() : nullptr) trail->Clear();
      break;
    case CardType::Link: tint = kCard.link; break;
    case CardType::Swap: tint = kCard.swap; break;
  }
  if (cardl) cardl->color = tint;
  // As a trigger the swap card passes through fighters and reports to OnTriggerEnter2D; the other
  // types collide and report to OnCollisionEnter2D.
  if (bx) bx->SetTrigger(static_cast<CardType>(CartType) == CardType::Swap);
  if (rb) rb->SetSimulated(true);
  if (sp) sp->SetEnabled(true);
  if (lienO) lienO->SetEnabled(false);
  // Burst raises this, and the pooled card would otherwise start its next flight with burst
  // damage.
  if (colArea) colArea->DAMAGE = kCard.restDamage;
}

// Covers hides that bypass desactivateCard, such as range and lava; when both run, the second
// reset finds nothing left to undo.
void carteTrow::OnDisable() { ResetCard(); }

void carteTrow::desactivateCard() {
  ResetCard();
  gameObject()->SetActive(false);
}

// burst_ is left alone here, so burst() still answers for the finished flight until OnEnable
// clears it.
void carteTrow::ResetCard() {
  Lien = false;
  attracBody.reset();
  if (lienO) lienO->SetEnabled(false);
  TimeExplose = 0;
  Show(explose, false);
  for (auto& m : telepSignal) Show(m.get(), false);
  // A swap cut off half-way leaves no victim and no frozen fighter behind.
  ReleaseFreeze();
  interchangeable = false;
  teleportPhase = 0;
  perso_2.reset();
  if (cardl) cardl->SetEnabled(true);
}

void carteTrow::Stop() {
  if (card) card->SetSimulated(false);
}

void carteTrow::FixedUpdate() {
  perso_1 = eff && eff->rbLink ? eff->rbLink->gameObject() : nullptr;
  GameObject* p1 = perso_1.get();
  // Squared distances compare without a root: 15000 is about 122.5 units. With no thrower linked
  // there is no range limit.
  if (p1 && (Flat(transform()) - Flat(p1->transform())).sqrMagnitude() > kCard.maxSqrRange) {
    gameObject()->SetActive(false);
    return;
  }
  if (static_cast<CardType>(CartType) == CardType::Explosive) {
    ++TimeExplose;
    // The fuse burst at step 150 deals 150 / 3000 + 0.017 = 0.067. TimeExplose goes on counting
    // after a contact burst, which is why burst_ is tested too.
    if (TimeExplose == kCard.fuse && !burst_) Burst(kCard.fuseDamageStep, 1.f);
  }
  if (Lien) {
    GameObject* other = perso_2.get();
    if (other && other->activeInHierarchy()) {
      const Vec2 here = Flat(transform()), there = Flat(other->transform());
      if (lienO) {
        lienO->SetPositionCount(2);
        lienO->SetPosition(0, Vec3{here.x, here.y, 0});
        lienO->SetPosition(1, Vec3{there.x, there.y, 0});
      }
      const Vec2 d = here - there;
      // The force is the offset times its capped squared length: 5 units apart gives 5 x 25 = 125,
      // 10 units gives 10 x 50 = 500. Past about 7 units it grows in plain proportion to the
      // distance.
      if (Rigidbody2D* b = attracBody.get()) b->AddForce(d * std::min(d.sqrMagnitude(), kCard.linkMaxSqr));
    } else {
      if (lienO) lienO->SetEnabled(false);
      Lien = false;
    }
  }
  if (interchangeable) SwapStep();
}

void carteTrow::Burst(float damageStep, float volume) {
  burst_ = true;  // once per flight: the fuse does not fire a second burst after a contact
  const float t = static_cast<float>(TimeExplose);
  if (source && PowerAbilityAttack) source->PlayOneShot(PowerAbilityAttack, volume);
  Invoke(kDeactivate, kCard.burstLife, [this] { desactivateCard(); });
  Stop();
  if (sp) sp->SetEnabled(false);
  if (explose) {
    // A card that flew 60 steps bursts at scale 60 / 6 + 5 = 15, and on contact deals 60 / 2400 +
    // 0.017 = 0.042.
    const float s = t / kCard.burstScaleStep + kCard.burstScaleBase;
    explose->transform()->SetLocalPosition(Vec3{0, 0, 0});
    explose->transform()->SetLocalScale(Vec3{s, s, kCard.burstDepth});
    explose->SetActive(true);
  }
  Show(Trace, false);
  if (colArea) colArea->DAMAGE = t / damageStep + kCard.burstDamageBase;
}

void carteTrow::Link(GameObject* other, Rigidbody2D* body) {
  if (source && PowerAbilityLien) source->PlayOneShot(PowerAbilityLien, kCard.linkVolume);
  Lien = true;
  perso_2 = other;
  attracBody = body;  // none on a static part: the card still holds, without pulling
  Stop();
  Invoke(kDeactivate, kCard.linkLife, [this] { desactivateCard(); });
  if (lienO) {
    const Vec2 here = Flat(transform()), there = Flat(other->transform());
    lienO->SetPositionCount(2);
    lienO->SetPosition(0, Vec3{here.x, here.y, 0});
    lienO->SetPosition(1, Vec3{there.x, there.y, 0});
    lienO->SetEnabled(true);
  }
}

void carteTrow::OnCollisionEnter2D(const Collision2D& c) {
  if (!gameObject()->activeInHierarchy()) return;
  GameObject* other = ContactObject(c);
  if (!other) return;
  if (other->layer() == Layers::kLava) {
    gameObject()->SetActive(false);
    return;
  }
  const bool target = Layers::IsBodyLayer(other->layer()) || ContactHasTag(c, Tags::kWeapon);
  if (!target) return;
  if (static_cast<CardType>(CartType) == CardType::Explosive && !burst_) {
    Burst(kCard.contactDamageStep, static_cast<float>(TimeExplose) / kCard.contactVolumeStep);
  } else if (static_cast<CardType>(CartType) == CardType::Link && !Lien) {
    Link(other, c.rigidbody);
  }
}

void carteTrow::OnTriggerEnter2D(Collider2D* c) {
  if (!c || !gameObject()->activeInHierarchy()) return;
  // A running swap must not change its victim, so further contacts are ignored while
  // interchangeable is set.
  if (static_cast<CardType>(CartType) != CardType::Swap || interchangeable || !rb || !rb->simulated()) return;
  GameObject* part = c->gameObject();
  if (!Layers::IsBodyLayer(part->layer())) return;
  CharHP* hp = part->GetComponentInParent<CharHP>();
  if (!hp || !hp->corps) return;  // not a fighter's part: nobody to swap with
  if (source && PowerAbilityTeleport) source->PlayOneShot(PowerAbilityTeleport);
  perso_2 = hp->corps->gameObject();
  interchangeable = true;
  teleportPhase = 0;
  const std::array<GameObject*, 2> at{perso_1.get(), perso_2.get()};
  for (size_t i = 0; i < 2; ++i) {
    GameObject* m = telepSignal[i].get();
    if (!m || !at[i]) continue;
    m->transform()->SetPosition(Flat(at[i]->transform()));
    m->SetActive(true);
  }
}

// Spreads the swap over three fixed steps: freeze rotation, move, release. It relies on
// FixedUpdate having refreshed perso_1 just before.
void carteTrow::SwapStep() {
  GameObject* p1o = perso_1.get();
  GameObject* p2o = perso_2.get();
  if (!p1o || !p2o) {
    // One of the two fighters is gone: the swap ends where it stands.
    ReleaseFreeze();
    interchangeable = false;
    teleportPhase = 0;
    return;
  }
  Transform* p1t = p1o->transform();
  Transform* p2t = p2o->transform();
  // The thrower's bodies are gathered once and kept in Rigid for later swaps; the victim can
  // differ each time and is gathered anew.
  if (!FirstTime) {
    BodiesUnder(ParentOrSelf(p1t), Rigid);
    FirstTime = true;
  }
  std::vector<Ref<Rigidbody2D>> victim;
  BodiesUnder(ParentOrSelf(p2t), victim);
  switch (teleportPhase) {
    case 0:
      for (auto* list : {&Rigid, &victim})
        for (const Ref<Rigidbody2D>& r : *list) {
          Rigidbody2D* b = r.get();
          // Recording a body that was already frozen would make ReleaseFreeze undo a freeze the
          // swap did not set.
          if (!b || b->freezeRotation()) continue;
          b->SetFreezeRotation(true);
          frozen_.emplace_back(b);
        }
      teleportPhase = 1;
      break;
    case 1: {
      // Both targets come from positions read before the bodies move. With the thrower at (0,0),
      // the victim at (10,0) and the card at (9,0), the thrower's bodies go to (9,0) and the
      // victim's to (9,0) + (-10,0) = (-1,0), off the thrower's old place by the gap between card
      // and victim.
      const Vec2 p1 = Flat(p1t), p2 = Flat(p2t), here = Flat(transform());
      for (const Ref<Rigidbody2D>& r : Rigid)
        if (Rigidbody2D* b = r.get()) b->MovePosition(here);
      for (const Ref<Rigidbody2D>& r : victim)
        if (Rigidbody2D* b = r.get()) b->MovePosition(here + (p1 - p2));
      teleportPhase = 2;
      break;
    }
    default:
      ReleaseFreeze();
      Invoke(kDeactivate, kCard.burstLife, [this] { desactivateCard(); });
      Stop();
      if (sp) sp->SetEnabled(false);
      // Clearing this makes the last phase run once; perso_2 and the markers stay until the
      // scheduled hide calls ResetCard.
      interchangeable = false;
      teleportPhase = 0;
      break;
  }
}

void carteTrow::ReleaseFreeze() {
  for (const Ref<Rigidbody2D>& r : frozen_)
    if (Rigidbody2D* b = r.get()) b->SetFreezeRotation(false);
  frozen_.clear();
}

}  // namespace game
