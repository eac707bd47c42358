/*
 * Paralyses whatever fighter touches the field by disabling colliders and freezing rotation under
 * the touched object's parent. What was changed is kept in one record per parent, and a delayed
 * call named after that parent hands it to Release. Restore puts back the recorded state, and
 * destroying the field does so for all records at once.
 */
#include "match/health/electricity.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/fighter/Pied.h"
#include "match/combat/WeaponData.h"

namespace game {

namespace {
bool Teleportable(const GameObject* go) {
  auto* t = go->GetComponent<teleportable>();
  return t && t->enabled();
}
// The id gives each held parent its own delayed call, so renewing one does not cancel another's.
std::string ReleaseName(const GameObject* stick) { return "ParalyseEnd" + std::to_string(stick->id()); }
}  // namespace

electricity::Held& electricity::HeldFor(GameObject* stick) {
  for (Held& h : held_)
    if (h.stick.get() == stick) return h;
  // The returned reference lasts only until held_ next grows or loses an entry.
  held_.push_back({stick, {}, {}});
  return held_.back();
}

void electricity::OnTriggerEnter2D(Collider2D* c) {
  if (!c) return;
  // Terrain is never paralysed: a field touching one tile of an arena would switch off every
  // collider of the arena, and every fighter on it would fall out for good.
  const GameObject* touched = c->gameObject();
  if (touched->layer() == Layers::kGround || touched->layer() == Layers::kLava ||
      touched->CompareTag(Tags::kGround) || touched->CompareTag(Tags::kWall))
    return;
  Transform* parent = c->gameObject()->transform()->parent();
  if (!parent) return;
  ParentStick = parent->gameObject();
  Held& h = HeldFor(ParentStick);
  const auto colliders = ParentStick->GetComponentsInChildren<Collider2D>();
  const auto bodies = ParentStick->GetComponentsInChildren<Rigidbody2D>();

  // When the touched object is itself teleportable, the colliders stay on, but bodies that are not
  // teleportable are still frozen.
  const bool loose = Teleportable(c->gameObject());
  for (Collider2D* col : colliders) {
    Log::Debug("electricity: collider of ", col->gameObject()->name);
    // Colliders already off are skipped, so Restore will not enable one that something else
    // disabled, and a repeated touch adds no duplicates.
    if (loose || !col->enabled()) continue;
    col->SetEnabled(false);
    h.colliders.push_back(col);
  }
  for (Rigidbody2D* rb : bodies) {
    if (Teleportable(rb->gameObject())) continue;
    if (Pied* p = rb->GetComponent<Pied>()) p->haut = false;
    bool known = false;
    for (const Held::Body& b : h.bodies) known = known || b.rb.get() == rb;
    // Recorded on the first touch only: a second touch would see the frozen constraints and save
    // those as the state to restore.
    if (!known) h.bodies.push_back({rb, rb->constraints()});
    rb->SetFreezeRotation(true);
    if (source) source->PlayOneShot(PowerAbility1);
  }
  // A new touch restarts the paralysis.
  const std::string name = ReleaseName(ParentStick);
  // Held as a reference so that the delayed call does nothing if the parent is destroyed first.
  Ref<GameObject> stick = ParentStick;
  CancelInvoke(name);
  Invoke(name, holdSeconds, [this, stick] {
    if (GameObject* s = stick.get()) Release(s);
  });
}

void electricity::Restore(Held& h) {
  for (auto& c : h.colliders)
    if (Collider2D* col = c.get()) col->SetEnabled(true);
  for (auto& b : h.bodies)
    if (Rigidbody2D* rb = b.rb.get()) rb->SetConstraints(b.before);
  h.colliders.clear();
  h.bodies.clear();
}

void electricity::Release(GameObject* stick) {
  for (size_t i = 0; i < held_.size(); ++i) {
    if (held_[i].stick.get() != stick) continue;
    Restore(held_[i]);
    held_.erase(held_.begin() + static_cast<long>(i));
    // Needed when Release is called early; the pending call could otherwise cut short a later
    // paralysis of the same parent.
    CancelInvoke(ReleaseName(stick));
    return;
  }
}

void electricity::OnDestroy() {
  // Its delayed releases die with it: give everything back now.
  for (Held& h : held_) Restore(h);
  held_.clear();
}

}  // namespace game
