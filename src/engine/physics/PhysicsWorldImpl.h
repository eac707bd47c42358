#pragma once
// Internal to the physics module: the world's bookkeeping shared by its source files.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Effector2D;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// Sets a joint def's two bodies and their local anchors from world points.
template <class Def>
void SetBodiesAt(Def& d, b2Body* a, Vec2 worldA, b2Body* b, Vec2 worldB) {
  d.bodyA = a;
  d.bodyB = b;
  d.localAnchorA = a->GetLocalPoint(ToB2(worldA));
  d.localAnchorB = b->GetLocalPoint(ToB2(worldB));
}

/// Wakes every body a fixture overlaps. Box2D leaves contacts between sleeping bodies
/// untouched: a shape that appears or moves over a body at rest would never meet it.
void WakeOverlapped(b2Fixture* f);

inline Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

/// Pair key: lower collider id in the high half, so sorting follows creation order.
inline uint64_t PairKey(uint32_t a, uint32_t b) {
  return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
}

struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
  explicit Impl(PhysicsWorld* w) : world(w) {}
  PhysicsWorld* world;

  struct BodyEntry {
    Rigidbody2D* rb;
    LifeToken life;
    b2Body* body;  // kept here: freed by us if the component dies without OnDestroy
  };
  // One touching collider pair, as seen after a step. `a` has the lower id; points and
  // normals are stored from a towards b.
  // A touching pair of colliders some component on either side listens to.
  struct Pair {
    uint64_t key;
    Collider2D* a;
    Collider2D* b;
    uint32_t firstPoint;
    uint32_t pointCount;
    Vec2 relVel;  // b's point velocity minus a's
    bool trigger;
    uint32_t firstTouch;  // its fixtures' contacts in `touches` (this step's pairs only)
    uint32_t touchCount;
  };
  struct Touch {
    uint64_t key;
    uint32_t order;
    b2Contact* contact;
    Collider2D* a;
    Collider2D* b;
    bool flipped;  // Box2D's fixture A is our b
    bool trigger;
  };
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Pair pair;
  };
  struct PendingExit {
    Pair pair;
    uint64_t frame;
  };
  struct Begin {
    uint64_t key;
    Vec2 relVel;
  };

  std::vector<BodyEntry> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<Joint2D*> joints;
  std::vector<Effector2D*> effectors;
  std::vector<Rigidbody2D*> moved;   // bodies with a kinematic move this step
  std::vector<Joint2D*> doomedJoints;  // joints whose body went, destroyed after Box2D returns

  std::vector<Touch> touches;
  std::vector<Pair> cur, prev;  // sorted by key
  std::vector<ContactPoint2D> points, prevPoints;
  std::vector<Event> events;
  std::vector<PendingExit> pendingExits, exitsNow;
  std::vector<Begin> begins;
  std::vector<uint64_t> ignoredPairs;  // sorted
  std::vector<b2Fixture*> queryHits;
  Collision2D scratch;

  // b2ContactFilter
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // b2ContactListener
  void BeginContact(b2Contact* c) override;
  // b2DestructionListener
  void SayGoodbye(b2Joint* j) override;
  void SayGoodbye(b2Fixture* f) override;
};

}  // namespace eng
