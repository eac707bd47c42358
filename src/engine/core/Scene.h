#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"

namespace eng {

/// Every object of the run, in creation order, and the lifecycle that drives their components.
class Scene {
 public:
  Scene();
  ~Scene();

  /// Makes an object. Inside a build (prefab factory, scene builder) its components wake up
  /// when the outermost build of that scope ends; outside one, at once.
  GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);

  /// Opens a build scope: components added until EndBuild wake up together afterwards.
  void BeginBuild();
  void EndBuild();
  bool building() const { return !buildStack_.empty(); }

  /// Takes the object (and its subtree) out of its parent and of every search now;
  /// memory goes at the end of the frame. Twice is harmless.
  void Destroy(GameObject* go);
  void Destroy(GameObject* go, float delaySeconds);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* go);

  /// Active objects only, by exact name; nullptr when none.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && Searchable(c, includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && Searchable(c, includeInactive)) out.push_back(t);
    return out;
  }
  std::vector<GameObject*> RootObjects() const;
  size_t objectCount() const;

  // Phases, called by the engine loop.
  void RunStarts();
  void RunFixedUpdate() { RunPhase(&Component::FixedUpdate, Component::kNoFixedUpdate, phases_[0]); }
  void RunUpdate() { RunPhase(&Component::Update, Component::kNoUpdate, phases_[1]); }
  void RunLateUpdate() { RunPhase(&Component::LateUpdate, Component::kNoLateUpdate, phases_[2]); }
  /// Frees destroyed objects and components; runs the delayed destroys that are due.
  void Sweep(double gameTime);
  /// Destroys every object not kept across loads (the scene change).
  void Clear();

  // Internal wiring used by GameObject and Component.
  void OnComponentAdded(Component* c);
  void OnActiveChanged(GameObject* go, bool wasActiveInHierarchy);
  void OnEnabledChanged(Component* c, bool wasActiveAndEnabled);
  /// Something may have become active: the waiting components are looked at again.
  void MarkStartsDue() { startsDue_ = true; }
  /// Called after every change of activity: routines of now inactive objects stop.
  std::function<void()> onActivityChanged;

 private:
  /// Calls `phase` on each started, active and enabled component in creation order; those
  /// added meanwhile wait for the next pass; those found to have no such hook leave `list`.
  void RunPhase(void (Component::*phase)(), uint8_t emptyBit, std::vector<Component*>& list);
  bool Searchable(const Component* c, bool includeInactive) const;
  void WakeSubtree(GameObject* go);
  void Wake(Component* c);
  void DisableSubtree(GameObject* go);
  void EnableSubtree(GameObject* go);
  void DestroySubtree(GameObject* go);
  void DestroyComponentNow(Component* c);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once destroyed until sweep
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;  // RunStarts' working list, kept for its room
  // Per phase (fixed, frame, late), in creation order: the components that may have that hook.
  // Most have one or two, so each pass walks only those.
  std::vector<Component*> phases_[3];
  std::vector<Transform*> kids_;  // children snapshots of Enable/DisableSubtree, a stack
  std::vector<std::vector<Component*>> buildStack_;
  struct DelayedDestroy {
    LifeToken alive;
    GameObject* go;
    double due;
  };
  std::vector<DelayedDestroy> delayed_;
  uint64_t nextId_ = 1;
  uint64_t nextOrder_ = 1;
  bool componentsDirty_ = false;
  bool startsDue_ = false;  // a waiting component may have become startable since the last look
  bool objectsDirty_ = false;  // an object was destroyed since the last sweep
};

}  // namespace eng
