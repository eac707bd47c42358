#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;

/// Base of every game and engine component. The engine calls the virtual hooks:
/// Awake (inside Instantiate for an active object, else at first activation), OnEnable,
/// Start (once, before the first step or frame), FixedUpdate, Update, LateUpdate, OnDisable,
/// OnDestroy, and the contact/trigger/visibility events, which reach disabled components too.
class Component {
 public:
  Component() : life_(std::make_shared<bool>(true)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return go_; }
  Transform* transform() const;
  Scene* scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return !*life_; }

  template <typename T> T* GetComponent() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;

  // Named delayed calls, in game seconds. They keep running while the component is disabled
  // or its object inactive, and die with the component.
  void Invoke(std::string_view name, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> fn);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Routines stop when the object is deactivated or destroyed.
  RoutineId StartCoroutine(Routine r);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base step and frame hooks mark the component as having none, and the scene stops
  // calling it for that phase: an override never calls these base versions.
  virtual void FixedUpdate() { emptyHooks_ |= kNoFixedUpdate; }
  virtual void Update() { emptyHooks_ |= kNoUpdate; }
  virtual void LateUpdate() { emptyHooks_ |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  const LifeToken& life() const { return life_; }

  /// Contact hooks (bits below) that this component's type leaves as the empty base ones, as
  /// AddComponent saw them; contacts are not delivered to those. None for a component attached
  /// another way.
  static constexpr uint8_t kQuietCollisionEnter = 1, kQuietCollisionStay = 2, kQuietCollisionExit = 4,
                           kQuietTriggerEnter = 8, kQuietTriggerStay = 16, kQuietTriggerExit = 32,
                           kQuietContacts = 63;
  uint8_t quietContactHooks() const { return quietContacts_; }
  /// Changes whenever a component with some contact hook of its own joins or leaves any object,
  /// so contact receivers can be cached until then.
  static uint32_t ContactHooksGeneration() { return contactHooksGen_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* go_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered, OnDisable pending
  bool inBuild_ = false;        // queued to wake at the end of a build
  uint64_t order_ = 0;          // creation order, for deterministic phases
  static constexpr uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  uint8_t emptyHooks_ = 0;      // phases whose hook is the base one
  uint8_t quietContacts_ = 0;
  static inline uint32_t contactHooksGen_ = 1;
  void NoteContactHooksChange() const {
    if (quietContacts_ != kQuietContacts) ++contactHooksGen_;
  }
};

}  // namespace eng
