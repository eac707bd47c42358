/*
 * A fighter of the served side touching the trigger is made faint and untouchable for a while,
 * then restored. The touch only records the collider and enables the component; the next fixed
 * step does the fading and schedules removeInvis. Two flags, fcont from the touch and contact from
 * the fading, keep further touches out until removeInvis clears both.
 */
#include "weapons/gun/dividBullet.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/Effect.h"

namespace game {

namespace {
// A missing effect or a team outside 0 to 3 falls back to entry 0, so the index stays in range:
// team 5 gives kBody[0].
int ServedBodyLayer(const Effect* e) {
  const int t = e ? e->teamEffect : 0;
  return t >= 0 && t <= 3 ? Layers::kBody[static_cast<size_t>(t)] : Layers::kBody[0];
}
}  // namespace

void dividBullet::OnEnable() {
  if (cc) cc->SetEnabled(true);
}

void dividBullet::OnTriggerEnter2D(Collider2D* other) {
  if (!other || contact || fcont) return;
  if (other->gameObject()->layer() != ServedBodyLayer(eff)) return;
  if (cc) cc->SetEnabled(false);
  fcont = true;
  collid = other;
  SetEnabled(true);
}

void dividBullet::FixedUpdate() {
  Transform* parent = collid ? collid->transform()->parent() : nullptr;
  player = parent ? parent->gameObject() : nullptr;
  if (!contact && player) {
    contact = true;
    Invoke("removeInvis", kDivid.phase, [this] { removeInvis(); });
    sp = player->GetComponentsInChildren<SpriteRenderer>();
    saved_.clear();
    // Weapon sprites are skipped and keep their look and layer. Saving comes before the change: an
    // alpha of 0.8 is stored, drops to 0.1 and later returns to 0.8.
    for (SpriteRenderer* s : sp) {
      GameObject* go = s->gameObject();
      if (go->CompareTag(Tags::kWeapon)) continue;
      saved_.push_back({s, s->color.a, go->layer()});
      s->color.a = kDivid.alpha;
      go->SetLayer(Layers::kNothing);
    }
  }
  SetEnabled(false);
}

void dividBullet::removeInvis() {
  // Each sprite gets back its own alpha and layer (not a blanket 1 and body layer), unless
  // something else changed it meanwhile; a fighter gone in the meantime is skipped.
  if (player) {
    for (const Saved& s : saved_) {
      SpriteRenderer* r = s.sprite.get();
      if (!r) continue;
      if (r->color.a == kDivid.alpha) r->color.a = s.alpha;
      if (r->gameObject()->layer() == Layers::kNothing) r->gameObject()->SetLayer(s.layer);
    }
  }
  saved_.clear();
  sp.clear();
  contact = false;
  fcont = false;
  if (cc) cc->SetEnabled(true);
}

}  // namespace game
