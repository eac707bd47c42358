#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;
class b2Body;

namespace eng {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class Effector2D;

/// The Box2D world of the running engine, driven by the engine's step hooks:
/// PreStep polls transforms, layers and activity, applies effectors and kinematic moves;
/// Step runs Box2D; PostStep writes poses back and delivers the step's contacts.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The running engine's physics world (created on first use).
  static PhysicsWorld& Get();
  /// Null when no engine runs or physics was never used.
  static PhysicsWorld* Find();

  int order() const override { return -100; }
  void PreStep(float dt) override;
  void Step(float dt) override;
  void PostStep(float dt) override;
  void LateFrame() override;
  void BeforeSceneClear() override;

  /// Default (0, -9.81).
  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Benchmark probe around Box2D's own step: called with true just before it, false just after.
  /// Unset by default (one branch per step).
  void (*box2dStepProbe)(bool before) = nullptr;

  /// The layer that new worlds make collide with nothing (not even itself); -1 for none. The
  /// game chooses it once, before its first scene.
  static void SetNoContactLayer(int layer);
  static int NoContactLayer();

  // Layer matrix: 32 x 32, symmetric; every pair collides unless set otherwise.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }
  uint32_t LayerMask(int layer) const { return matrix_[layer & 31]; }
  void SetIgnorePair(Collider2D* a, Collider2D* b, bool ignore);
  bool IsPairIgnored(uint32_t idA, uint32_t idB) const;

  /// Simulated bodies of our Rigidbody2D components and joints of our Joint2D components.
  int bodyCount() const;
  int jointCount() const;
  /// For the engine, benchmarks and tests; do not create or destroy Box2D objects through it.
  b2World& world();
  /// The body every collider without a Rigidbody2D above it is attached to, until it moves.
  b2Body* staticBody() const { return static_; }
  /// Fixture-less static body that joints "connected to the world" hold on to.
  b2Body* anchorBody() const { return anchor_; }
  bool locked() const;
  /// Bumped when a Rigidbody2D appears or goes: colliders re-resolve their body.
  uint32_t rigidbodyGeneration() const { return rbGen_; }

  // Registration, called by the physics components.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void OnBodyDestroyed(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  /// `keepShape`: a collider on a static body of its own keeps its fixtures on that body,
  /// switched off (a collider being disabled, not destroyed).
  void RemoveCollider(Collider2D* c, bool keepShape = false);
  void AddJoint(Joint2D* j);
  void RemoveJoint(Joint2D* j);
  void AddEffector(Effector2D* e);
  void RemoveEffector(Effector2D* e);
  uint32_t NextColliderId() { return ++colliderIds_; }
  void BumpRigidbodyGeneration() { ++rbGen_; }
  /// Creates or rebuilds the collider's fixtures now (no-op while the world is locked).
  void SyncCollider(Collider2D* c, bool force);
  /// Teleports the body to its transform when the transform was changed by the user. With
  /// `sweep` (the step's own poll), a kinematic body that follows its transform moves there
  /// over the step instead.
  void SyncBody(Rigidbody2D* rb, bool sweep = false);

  struct Impl;

 private:
  void PollBodies();
  void PollColliders();
  void PollJoints();
  void ApplyEffectors();
  void ApplyMoves(float dt);
  void RestoreMoves(float dt);
  void WriteBack();
  void GatherContacts();
  void DeliverContacts();
  void DeliverPendingExits();
  void DestroyFixtures(Collider2D* c);
  void WakeOverlapping(Collider2D* c);
  void Attach(Collider2D* c, Rigidbody2D* rb);
  void RebuildShapes(Collider2D* c);
  void SyncFreeze(Rigidbody2D* rb);
  void HoldFrozen();
  void KillDoomedJoints();
  void DestroyDeadBody(b2Body* b);
  void QueueExits(Collider2D* c);
  void DeliverEvent(int kind, Collider2D* a, Collider2D* b, bool trigger, uint32_t firstPoint, uint32_t count,
                    Vec2 relVel);
  void DeliverSide(int kind, bool trigger, Collider2D* own, Collider2D* other, uint32_t firstPoint,
                   uint32_t count, bool ownIsA, Vec2 relVel);
  bool HasReceivers(Collider2D* c);
  bool HasStayReceivers(Collider2D* c, bool trigger);
  void RefilterCollider(Collider2D* c);
  void RefilterAll();

  std::unique_ptr<Impl> impl_;
  b2World* world_ = nullptr;
  b2Body* static_ = nullptr;
  b2Body* anchor_ = nullptr;  // fixture-less static body for frozen-axis joints
  uint32_t matrix_[32];
  uint32_t colliderIds_ = 0;
  uint32_t rbGen_ = 1;
  uint32_t effectorStamp_ = 0;
  bool clearing_ = false;
  bool delivering_ = false;
  bool bodiesSortDirty_ = true;
  bool bodiesPolled_ = false;  // inside PollColliders, right after PollBodies
  bool refilterAll_ = false;

  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  friend class Effector2D;
  friend class ColliderBuilder;
};

}  // namespace eng
