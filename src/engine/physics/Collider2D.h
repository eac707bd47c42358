#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsTypes.h"

class b2Fixture;
class b2Body;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class ColliderBuilder;

/// Base of the colliders. Attaches to the nearest Rigidbody2D on this object or above it,
/// else to the world's static body. Follows the transform's scale at run time (absolute
/// value); while the scaled shape is degenerate it has no fixture. Shape changes apply at
/// the next step. A collider without a Rigidbody2D that moves gets a static body of its own
/// at its first move: from then on a move carries that body and switching the collider off
/// switches the body off, keeping the fixtures for when it comes back.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  /// Shape centre in the object's local space (scaled with it).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool t);
  bool isTriggerCollider() const { return trigger_; }
  /// Coulomb friction (default 0.4); mixed with the other collider's as sqrt(a*b).
  float friction() const { return friction_; }
  void SetFriction(float f);
  /// Restitution 0..1 (default 0); the larger of the two is used.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  /// kg per square unit; used only by bodies with useAutoMass.
  float density() const { return density_; }
  void SetDensity(float d);

  /// The body this collider is attached to; null on the static body.
  Rigidbody2D* attachedRigidbody() const { return rb_.get(); }
  /// World AABB of the current fixtures; a zero box at the object's position when none.
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  /// Touching as of the last step (overlapping, for triggers).
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(uint32_t mask = 0xFFFFFFFFu) const;
  /// True while the collider has at least one fixture in the world.
  bool inWorld() const { return !fixtures_.empty() && !dormant_; }
  /// Stable creation id: orders contact delivery deterministically.
  uint32_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

 protected:
  /// Emits the shape in the object's local space; the builder maps it to the body.
  virtual void Build(ColliderBuilder& b) const = 0;
  /// Marks the shape for a rebuild before the next step.
  void MarkShapeDirty() { shapeDirty_ = true; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ColliderBuilder;

  Ref<Rigidbody2D> rb_;
  std::vector<b2Fixture*> fixtures_;
  b2Body* host_ = nullptr;  // body holding the fixtures
  b2Body* ownBody_ = nullptr;  // the static body of its own, once it moved without a Rigidbody2D
  Vec2 offset_;
  // Pose of the object relative to its host body and its scale, at the last build.
  Vec2 builtPos_, builtScale_;
  float builtRot_ = 0;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  uint32_t id_ = 0;
  uint32_t seenVersion_ = 0;
  uint32_t seenRbGen_ = 0;
  uint32_t recvGen_ = 0;     // cache keys of hasReceivers_: body and contact-hook generations
  uint32_t recvHooksGen_ = 0;
  int seenLayer_ = -1;
  bool trigger_ = false;
  bool shapeDirty_ = true;
  bool registered_ = false;
  bool removed_ = false;  // out of the world since its last delivery
  bool dormant_ = false;  // switched off with its own body, fixtures kept
  bool hasReceivers_ = true;  // a non-physics component may want its contacts
  uint8_t stayReceivers_ = 3;  // of those, some handle stays: bit 1 collisions, bit 2 triggers
};

}  // namespace eng
