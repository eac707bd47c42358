/*
 * Pushes dynamic bodies that overlap an effector's trigger colliders. Effectors join the world's
 * list when enabled and leave it when disabled or destroyed. PhysicsWorld::ApplyEffectors walks
 * that list, gathers candidates for each trigger from the broadphase, filters them by body type
 * and layer, confirms the overlap on the real shapes, then calls the effector's Apply, which turns
 * its settings into a force plus drag. A stamp written on each pushed body keeps one effector from
 * pushing it twice in a pass.
 */
#include "engine/physics/Effector2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void Effector2D::OnEnable() { PhysicsWorld::Get().AddEffector(this); }
void Effector2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveEffector(this);
}
void Effector2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveEffector(this);
}

namespace {
Vec2 ColliderCenter(const Collider2D& c) { return c.transform()->TransformPoint(c.offset()); }

// Drawn afresh per call, so bodies in the same pass can get different amounts: 10 with variation 3
// gives 7 to 13. The variation's sign is dropped, and zero leaves the random sequence untouched.
float Varied(float magnitude, float variation) {
  return variation != 0 ? magnitude + Random::Global().Range(-std::fabs(variation), std::fabs(variation)) : magnitude;
}

// Scaling by mass and inertia makes the slowdown independent of them: at speed 4 with drag 0.5,
// mass 2 gets a force of -4, a deceleration of 2, and mass 10 gets -20, again 2.
void ApplyDrag(Rigidbody2D& rb, float drag, float angularDrag) {
  if (drag > 0) rb.AddForce(rb.velocity() * (-drag * rb.mass()));
  if (angularDrag > 0) rb.AddTorque(-rb.angularVelocity() * Mathf::Deg2Rad * angularDrag * rb.inertia());
}

// Candidates from the broadphase, kept when their shape overlaps the trigger's.
struct OverlapQuery : b2QueryCallback {
  b2Fixture* trigger;
  std::vector<b2Fixture*>* out;
  bool ReportFixture(b2Fixture* f) override {
    if (f->GetBody() == trigger->GetBody()) return true;
    out->push_back(f);
    return true;
  }
};
}  // namespace

void PointEffector2D::Apply(Rigidbody2D& rb, const Collider2D& own, const Collider2D& other) {
  Rigidbody2D* srcBody = own.attachedRigidbody();
  Vec2 src = (forceSource == EffectorSelection2D::Rigidbody && srcBody) ? srcBody->worldCenterOfMass()
                                                                        : ColliderCenter(own);
  Vec2 at = forceTarget == EffectorSelection2D::Rigidbody ? rb.worldCenterOfMass() : ColliderCenter(other);
  Vec2 d = at - src;
  float dist = d.magnitude();
  float f = Varied(forceMagnitude, forceVariation);
  // The floor bounds the inverse modes near the source. With magnitude 10 and scale 1, distance 2
  // gives 5 (linear) or 2.5 (squared).
  float scaled = std::max(dist * distanceScale, 0.01f);
  if (forceMode == EffectorForceMode2D::InverseLinear) f /= scaled;
  else if (forceMode == EffectorForceMode2D::InverseSquared) f /= scaled * scaled;
  Vec2 dir = d.normalized();
  // When source and target coincide there is no direction to push in, so only the drag acts.
  if (f != 0 && dir.sqrMagnitude() > 0) {
    if (forceTarget == EffectorSelection2D::Rigidbody) rb.AddForce(dir * f);
    else rb.AddForceAtPosition(dir * f, at);
  }
  ApplyDrag(rb, drag, angularDrag);
}

void AreaEffector2D::Apply(Rigidbody2D& rb, const Collider2D&, const Collider2D& other) {
  float ang = forceAngle + (useGlobalAngle ? 0.f : transform()->eulerZ());
  Vec2 dir{std::cos(ang * Mathf::Deg2Rad), std::sin(ang * Mathf::Deg2Rad)};
  float f = Varied(forceMagnitude, forceVariation);
  if (f != 0) {
    if (forceTarget == EffectorSelection2D::Rigidbody) rb.AddForce(dir * f);
    else rb.AddForceAtPosition(dir * f, ColliderCenter(other));
  }
  ApplyDrag(rb, drag, angularDrag);
}

void PhysicsWorld::ApplyEffectors() {
  Impl& I = *impl_;
  if (I.effectors.empty()) return;
  for (size_t ei = 0; ei < I.effectors.size(); ++ei) {
    Effector2D* e = I.effectors[ei];
    // A new value per effector: several effectors may push the same body, but each does so once
    // however many colliders or triggers meet.
    uint32_t stamp = ++effectorStamp_;
    GameObject* go = e->gameObject();
    for (size_t ci = 0; ci < go->components().size(); ++ci) {
      auto* own = dynamic_cast<Collider2D*>(go->components()[ci].get());
      if (!own || own->destroyed() || !own->isTrigger() || !own->inWorld()) continue;
      for (b2Fixture* tf : own->fixtures_) {
        // Overlap now rather than last step's contacts: a burst switched on this step pushes at once.
        I.queryHits.clear();
        OverlapQuery q;
        q.trigger = tf;
        q.out = &I.queryHits;
        const b2Shape* ts = tf->GetShape();
        const b2Transform& txf = tf->GetBody()->GetTransform();
        // A chain shape has one box per child, so a fixture may be listed more than once; the
        // stamp makes repeats harmless.
        for (int child = 0; child < ts->GetChildCount(); ++child) {
          b2AABB box;
          ts->ComputeAABB(&box, txf, child);
          world_->QueryAABB(&q, box);
        }
        for (b2Fixture* f : I.queryHits) {
          Collider2D* other = ColliderOf(f);
          if (!other || other == own) continue;
          Rigidbody2D* rb = other->rb_.get();
          if (!rb || !rb->body_ || rb->body_->GetType() != b2_dynamicBody) continue;
          if (rb->effectorStamp_ == stamp) continue;
          int layer = other->gameObject()->layer();
          if (e->useMask_ && !((1u << layer) & e->colliderMask_)) continue;
          // The layer matrix applies even when the effector's own mask is switched off.
          if (!LayersCollide(go->layer(), layer)) continue;
          bool hit = false;
          const b2Shape* os = f->GetShape();
          const b2Transform& oxf = f->GetBody()->GetTransform();
          for (int a = 0; a < ts->GetChildCount() && !hit; ++a)
            for (int b = 0; b < os->GetChildCount() && !hit; ++b) hit = b2TestOverlap(ts, a, os, b, txf, oxf);
          if (!hit) continue;
          // Stamped only after every test has passed, so a body rejected through one collider can
          // still be reached through another.
          rb->effectorStamp_ = stamp;
          e->Apply(*rb, *own, *other);
        }
      }
    }
  }
}

}  // namespace eng
