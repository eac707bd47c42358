#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

constexpr double kTimeEpsilon = 1e-5;  // game times are sums of float steps

Scene::Scene() = default;

Scene::~Scene() {
  // Tear down without callbacks into half-destroyed state: just drop the life tokens.
  for (auto& o : objects_) {
    for (auto& c : o->components_) *c->life_ = false;
    *o->life_ = false;
  }
  // Components may hold engine resources released in their destructors; children first
  // does not matter since none reads its parent there.
  objects_.clear();
}

GameObject* Scene::CreateGameObject(const std::string& name, Transform* parent) {
  auto go = std::make_unique<GameObject>(this, name);
  go->id_ = nextId_++;
  GameObject* raw = go.get();
  objects_.push_back(std::move(go));
  if (parent) raw->transform_.SetParent(parent, false);
  return raw;
}

void Scene::BeginBuild() { buildStack_.emplace_back(); }

void Scene::EndBuild() {
  if (buildStack_.empty()) {
    Log::Error("Scene::EndBuild without BeginBuild");
    return;
  }
  std::vector<Component*> queue = std::move(buildStack_.back());
  buildStack_.pop_back();
  for (Component* c : queue) c->inBuild_ = false;
  for (Component* c : queue)
    if (!c->destroyed() && c->go_->activeInHierarchy()) Wake(c);
}

void Scene::OnComponentAdded(Component* c) {
  c->order_ = nextOrder_++;
  components_.push_back(c);
  const uint8_t bits[3] = {Component::kNoFixedUpdate, Component::kNoUpdate, Component::kNoLateUpdate};
  for (int i = 0; i < 3; ++i)
    if (!(c->emptyHooks_ & bits[i])) phases_[i].push_back(c);
  if (!buildStack_.empty()) {
    c->inBuild_ = true;
    buildStack_.back().push_back(c);
  } else if (c->go_->activeInHierarchy()) {
    Wake(c);
  }
}

void Scene::Wake(Component* c) {
  if (c->awoken_) return;
  c->awoken_ = true;
  c->Awake();
  if (c->destroyed()) return;
  pendingStart_.push_back(c);
  startsDue_ = true;
  if (c->enabled_ && c->go_->activeInHierarchy() && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void Scene::EnableSubtree(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  // Index loop: OnEnable may add components.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->destroyed()) continue;
    if (!c->awoken_) {
      if (!c->inBuild_) Wake(c);
    } else if (c->enabled_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
  // A snapshot of the children (a callback may re-parent), on a stack that keeps its room.
  size_t base = kids_.size();
  const auto& children = go->transform_.children();
  kids_.insert(kids_.end(), children.begin(), children.end());
  size_t end = kids_.size();
  for (size_t i = base; i < end; ++i) EnableSubtree(kids_[i]->gameObject());
  kids_.resize(base);
}

void Scene::DisableSubtree(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  size_t base = kids_.size();
  const auto& children = go->transform_.children();
  kids_.insert(kids_.end(), children.begin(), children.end());
  size_t end = kids_.size();
  for (size_t i = base; i < end; ++i) DisableSubtree(kids_[i]->gameObject());
  kids_.resize(base);
}

void Scene::OnActiveChanged(GameObject* go, bool was) {
  bool now = go->activeInHierarchy();
  if (was == now) return;
  if (now) {
    startsDue_ = true;
    EnableSubtree(go);
  } else {
    DisableSubtree(go);
    if (onActivityChanged) onActivityChanged();
  }
}

void Scene::OnEnabledChanged(Component* c, bool was) {
  if (!c->awoken_) return;
  bool now = c->isActiveAndEnabled();
  if (now == was) return;
  if (now) startsDue_ = true;
  if (now && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  } else if (!now && c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
}

void Scene::DestroyComponentNow(Component* c) {
  if (c->destroyed()) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  *c->life_ = false;
  componentsDirty_ = true;
}

void Scene::DestroySubtree(GameObject* go) {
  if (go->destroyed()) return;
  std::vector<Transform*> kids = go->transform_.children();
  for (Transform* t : kids) DestroySubtree(t->gameObject());
  for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(go->components_[i].get());
  *go->life_ = false;
  objectsDirty_ = true;
}

void Scene::Destroy(GameObject* go) {
  if (!go || go->destroyed()) return;
  DestroySubtree(go);
  go->transform_.DetachFromParent();
  if (onActivityChanged) onActivityChanged();
}

void Scene::Destroy(GameObject* go, float delay) {
  if (!go || go->destroyed()) return;
  if (delay <= 0) {
    Destroy(go);
    return;
  }
  delayed_.push_back({go->life_, go, -delay});  // resolved against the clock at the next sweep
}

void Scene::Destroy(Component* c) {
  if (!c) return;
  DestroyComponentNow(c);
}

void Scene::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  go->transform_.root()->gameObject()->dontDestroyOnLoad_ = true;
}

bool Scene::Searchable(const Component* c, bool includeInactive) const {
  if (!c || c->destroyed()) return false;
  return includeInactive || c->go_->activeInHierarchy();
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed() && !o->transform_.parent()) out.push_back(o.get());
  return out;
}

size_t Scene::objectCount() const {
  size_t n = 0;
  for (auto& o : objects_) n += !o->destroyed();
  return n;
}

void Scene::RunStarts() {
  // Most steps only components of inactive objects wait, and nothing has been switched on
  // since the last look: nothing to start, nothing to drop.
  if (pendingStart_.empty() || !startsDue_) return;
  startsDue_ = false;
  bool due = false;
  for (Component* c : pendingStart_)
    if (c->destroyed() || c->started_ || c->isActiveAndEnabled()) {
      due = true;
      break;
    }
  if (!due) return;
  // The batch and the waiting list trade places, so neither gives its room back (Starts run
  // no engine phase, so this never nests).
  std::vector<Component*>& batch = startBatch_;
  batch.clear();
  batch.swap(pendingStart_);
  size_t kept = 0;
  for (size_t i = 0; i < batch.size(); ++i) {
    Component* c = batch[i];
    if (c->destroyed() || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      batch[kept++] = c;
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components woken during these Starts were appended to pendingStart_ meanwhile.
  batch.resize(kept);
  batch.insert(batch.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_.swap(batch);
  batch.clear();
}

void Scene::RunPhase(void (Component::*phase)(), uint8_t emptyBit, std::vector<Component*>& list) {
  // Index loop: a hook may add components (appended, run from the next pass on).
  size_t n = list.size(), w = 0;
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->emptyHooks_ & emptyBit) continue;  // the base hook ran once: drop it
    list[w++] = c;
    // isActiveAndEnabled without the call: this runs for every listed component each pass.
    if (c->started_ && c->enabled_ && *c->life_ && c->go_ && c->go_->activeInHierarchy()) (c->*phase)();
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(w), list.begin() + static_cast<std::ptrdiff_t>(n));
}

void Scene::Sweep(double gameTime) {
  // Delayed destroys: the first sweep fixes the due time, a later one runs it.
  if (!delayed_.empty()) {
    std::vector<DelayedDestroy> keep;
    std::vector<GameObject*> now;
    for (auto& d : delayed_) {
      if (!*d.alive) continue;
      if (d.due < 0) d.due = gameTime - d.due;
      if (d.due <= gameTime + kTimeEpsilon) now.push_back(d.go); else keep.push_back(d);
    }
    delayed_ = std::move(keep);
    for (GameObject* g : now) Destroy(g);
  }
  if (!componentsDirty_ && !objectsDirty_) return;
  bool anyDeadObject = objectsDirty_;
  componentsDirty_ = objectsDirty_ = false;
  auto dead = [](Component* c) { return c->destroyed(); };
  components_.erase(std::remove_if(components_.begin(), components_.end(), dead), components_.end());
  for (auto& list : phases_) list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
  for (auto& o : objects_) {
    auto& cs = o->components_;
    if (o->destroyed()) {
      for (auto& c : cs) c->NoteContactHooksChange();
      continue;
    }
    if (o->layoutRect_ && o->layoutRect_->destroyed()) o->layoutRect_ = nullptr;
    cs.erase(std::remove_if(cs.begin(), cs.end(),
                            [](auto& c) {
                              if (!c->destroyed()) return false;
                              c->NoteContactHooksChange();
                              return true;
                            }),
             cs.end());
  }
  if (anyDeadObject) {
    // Children of a dead object are dead too; free them all together.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed(); }),
                   objects_.end());
  }
}

void Scene::Clear() {
  std::vector<GameObject*> roots = RootObjects();
  for (GameObject* r : roots)
    if (!r->dontDestroyOnLoad_) Destroy(r);
}

}  // namespace eng
