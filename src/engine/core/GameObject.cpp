/*
 * Implements the parts of GameObject and Component that need the scene or the engine. Changes to
 * active and enabled flags are stored first and then reported to the scene with the earlier
 * effective state, so it can tell whether anything really changed. Delayed calls and routines are
 * handed to the engine's scheduler with the component as owner, so they need a running Engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

const LifeToken& LifeOf(const GameObject* go) { return go->life(); }
const LifeToken& LifeOf(const Component* c) { return c->life(); }

GameObject::GameObject(Scene* scene, std::string n)
    : name(std::move(n)), scene_(scene), transform_(this), life_(std::make_shared<bool>(true)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject '", name, "': layer ", layer, " out of 0..31, kept ", layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::RefreshHierarchyActive() {
  const Transform* p = transform_.parent();
  bool now = active_ && (!p || p->gameObject()->activeInHierarchy());
  // Children depend on this object only through this flag, so an unchanged value ends the walk. A
  // child switched off itself stays inactive when its parent wakes, and its own subtree is not
  // visited.
  if (now == hierarchyActive_) return;
  hierarchyActive_ = now;
  if (now) scene_->MarkStartsDue();  // moved under an active parent
  for (Transform* c : transform_.children()) c->gameObject()->RefreshHierarchyActive();
}

void GameObject::SetActive(bool active) {
  if (active_ == active || destroyed()) return;
  bool was = activeInHierarchy();
  active_ = active;
  RefreshHierarchyActive();
  scene_->OnActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->go_ = this;
  // Reads quietContacts_, which AddComponent must have filled in before attaching.
  raw->NoteContactHooksChange();
  components_.push_back(std::move(c));
  scene_->OnComponentAdded(raw);
}

Transform* Component::transform() const { return go_->transform(); }
Scene* Component::scene() const { return go_->scene(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && go_ && go_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
  if (enabled_ == e || destroyed()) return;
  bool was = isActiveAndEnabled();
  enabled_ = e;
  go_->scene()->OnEnabledChanged(this, was);
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
  auto& e = Engine::Get();
  // The period of -1 marks a single call; InvokeRepeating clamps its own to 0 or more, so the two
  // cannot be confused.
  e.scheduler().Invoke(this, name, e.time().time + std::max(0.f, delay), -1.f, std::move(fn));
}
void Component::InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> fn) {
  auto& e = Engine::Get();
  e.scheduler().Invoke(this, name, e.time().time + std::max(0.f, firstDelay), std::max(0.f, period), std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { Engine::Get().scheduler().Cancel(this, &name); }
void Component::CancelInvoke() { Engine::Get().scheduler().Cancel(this, nullptr); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Get().scheduler().IsInvoking(this, &name); }
bool Component::IsInvoking() const { return Engine::Get().scheduler().IsInvoking(this, nullptr); }

RoutineId Component::StartCoroutine(Routine r) {
  // Only the object's state counts: a disabled component on an active object can still start a
  // routine.
  if (!go_->activeInHierarchy()) {
    Log::Warn("StartCoroutine on inactive object '", go_->name, "' ignored");
    return 0;
  }
  return Engine::Get().scheduler().Start(this, std::move(r));
}
void Component::StopCoroutine(RoutineId id) { Engine::Get().scheduler().Stop(id); }
void Component::StopAllCoroutines() { Engine::Get().scheduler().StopAll(this); }

}  // namespace eng
