#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

/// A scene object: name, tag, layer (0..31, per object), active flag, transform, components.
class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  int layer() const { return layer_; }
  /// Physics refilters its colliders before the next step.
  void SetLayer(int layer);
  bool activeSelf() const { return active_; }
  /// True when this object and every ancestor are active (and not destroyed). Kept up to date by
  /// SetActive and re-parenting, since it is asked for every component in every phase.
  bool activeInHierarchy() const { return hierarchyActive_ && !destroyed(); }
  void SetActive(bool active);
  bool destroyed() const { return !*life_; }
  bool CompareTag(const std::string& t) const { return tag == t; }

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  Scene* scene() const { return scene_; }
  uint64_t id() const { return id_; }
  const LifeToken& life() const { return life_; }
  /// The prefab this object was instantiated from ("" for hand-built objects).
  const std::string& prefabName() const { return prefab_; }
  void SetPrefabName(std::string p) { prefab_ = std::move(p); }

  template <typename T, typename... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    // Only objects with a component that overrides a visibility message pay for the
    // per-frame visibility test of their renderers.
    using Plain = void (Component::*)();
    if constexpr (!std::is_same_v<decltype(&T::OnBecameVisible), Plain> ||
                  !std::is_same_v<decltype(&T::OnBecameInvisible), Plain>) {
      ++visibilityListeners_;
      ++listenerAdds_;
    }
    if constexpr (requires { T::kIsLayoutRect; }) layoutRect_ = raw;
    // A phase hook a type does not override is known now: it never joins that phase's list.
    if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Plain>) raw->emptyHooks_ |= Component::kNoFixedUpdate;
    if constexpr (std::is_same_v<decltype(&T::Update), Plain>) raw->emptyHooks_ |= Component::kNoUpdate;
    if constexpr (std::is_same_v<decltype(&T::LateUpdate), Plain>) raw->emptyHooks_ |= Component::kNoLateUpdate;
    // Likewise the contact hooks: a body's every contact would call each of its components.
    using OnCol = void (Component::*)(const Collision2D&);
    using OnTrig = void (Component::*)(Collider2D*);
    uint8_t quiet = 0;
    if constexpr (std::is_same_v<decltype(&T::OnCollisionEnter2D), OnCol>) quiet |= Component::kQuietCollisionEnter;
    if constexpr (std::is_same_v<decltype(&T::OnCollisionStay2D), OnCol>) quiet |= Component::kQuietCollisionStay;
    if constexpr (std::is_same_v<decltype(&T::OnCollisionExit2D), OnCol>) quiet |= Component::kQuietCollisionExit;
    if constexpr (std::is_same_v<decltype(&T::OnTriggerEnter2D), OnTrig>) quiet |= Component::kQuietTriggerEnter;
    if constexpr (std::is_same_v<decltype(&T::OnTriggerStay2D), OnTrig>) quiet |= Component::kQuietTriggerStay;
    if constexpr (std::is_same_v<decltype(&T::OnTriggerExit2D), OnTrig>) quiet |= Component::kQuietTriggerExit;
    raw->quietContacts_ = quiet;
    Attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  /// Depth-first over self and descendants; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// The same into `out` (emptied first), which keeps its room for the next call.
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// A component of this object was added that overrides OnBecameVisible or OnBecameInvisible.
  bool listensForVisibility() const { return visibilityListeners_ > 0; }
  /// Counts visibility listeners ever added, on any object.
  static uint64_t visibilityListenerAdds() { return listenerAdds_; }
  /// The object's layout rectangle (the UI's RectTransform), kept when it is added so that
  /// the layout pass finds it without a search; null when it has none.
  Component* layoutRect() const { return layoutRect_ && !layoutRect_->destroyed() ? layoutRect_ : nullptr; }

 private:
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  friend class Transform;
  /// Works out `hierarchyActive_` again from the parent, and for the children when it changed.
  void RefreshHierarchyActive();
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (Transform* ch : transform_.children())
      ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;
  std::string prefab_;
  uint64_t id_ = 0;
  int layer_ = 0;
  int visibilityListeners_ = 0;
  inline static uint64_t listenerAdds_ = 0;
  Component* layoutRect_ = nullptr;
  bool active_ = true;
  bool hierarchyActive_ = true;  // active_ here and on every ancestor
  bool dontDestroyOnLoad_ = false;
};

template <typename T> T* Component::GetComponent() const { return go_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool inc) const {
  return go_->GetComponentInChildren<T>(inc);
}
template <typename T> T* Component::GetComponentInParent() const { return go_->GetComponentInParent<T>(); }

}  // namespace eng
