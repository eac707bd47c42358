/*
 * Keeps a collider's settings, enters it in PhysicsWorld and takes it out again, and answers
 * queries about its Box2D fixtures. Setters that take numbers check them first, then update live
 * fixtures, mark the shape dirty for a later rebuild, or both. Queries read the fixtures and the
 * host body's contact list as they stand, so a pending change of offset does not show in them yet.
 * Without fixtures they answer false or a zero-size box.
 */
#include "engine/physics/Collider2D.h"

#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
// Friction, bounciness and density: finite and not negative, else logged and ignored.
bool NonNegative(const Collider2D* c, float v, const char* what) {
  if (std::isfinite(v) && v >= 0) return true;
  Log::Error("Collider2D '", c->gameObject()->name, "': ", what, " ", v, " ignored");
  return false;
}
}  // namespace

Collider2D::Collider2D() {
  // Ids order contact delivery; they need no world.
  static uint32_t next = 0;
  id_ = ++next;
}

// Never touches Box2D: the world may already be gone. OnDisable/OnDestroy free the fixtures.
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this, true);
}

void Collider2D::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) {
    // Fixtures or an own body can outlast OnDisable, since a dormant collider keeps them, so
    // registration alone does not tell whether anything is left to free.
    if (registered_ || !fixtures_.empty() || ownBody_) w->RemoveCollider(this);
  }
}

void Collider2D::SetOffset(Vec2 o) {
  if (!IsFinite(o)) {
    Log::Error("Collider2D '", gameObject()->name, "': offset is not finite, ignored");
    return;
  }
  offset_ = o;
  shapeDirty_ = true;
}

void Collider2D::SetTrigger(bool t) {
  if (t == trigger_) return;
  trigger_ = t;
  // Box2D can flip the sensor flag in place, so no rebuild is needed.
  for (b2Fixture* f : fixtures_) f->SetSensor(t);
}

void Collider2D::SetFriction(float f) {
  if (!NonNegative(this, f, "friction")) return;
  friction_ = f;
  // Existing contacts keep their mixed value until they are remade.
  for (b2Fixture* fx : fixtures_) fx->SetFriction(f);
  // With no fixtures there is nothing to remake: the builder reads friction_ when it creates the
  // first one.
  shapeDirty_ = shapeDirty_ || !fixtures_.empty();
}

void Collider2D::SetBounciness(float b) {
  if (!NonNegative(this, b, "bounciness")) return;
  bounciness_ = b;
  for (b2Fixture* fx : fixtures_) fx->SetRestitution(b);
  shapeDirty_ = shapeDirty_ || !fixtures_.empty();
}

void Collider2D::SetDensity(float d) {
  if (!NonNegative(this, d, "density")) return;
  density_ = d;
  shapeDirty_ = true;
}

Bounds2D Collider2D::bounds() const {
  if (fixtures_.empty() || !host_ || dormant_) {
    Vec2 p = transform()->position().xy();
    return {p, p};
  }
  b2AABB box;
  // Starts inside out so that the first Combine yields exactly the first shape's box.
  box.lowerBound.Set(FLT_MAX, FLT_MAX);
  box.upperBound.Set(-FLT_MAX, -FLT_MAX);
  const b2Transform& xf = host_->GetTransform();
  for (b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    for (int i = 0; i < s->GetChildCount(); ++i) {
      b2AABB a{};
      s->ComputeAABB(&a, xf, i);
      box.Combine(a);
    }
  }
  return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  if (!IsFinite(p) || dormant_) return false;
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(p))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  if (!other || !host_ || fixtures_.empty()) return false;
  // The list covers the whole host body, which other colliders may share, and also pairs whose
  // boxes merely overlap; hence both tests below.
  for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if ((a == this && b == other) || (b == this && a == other)) return true;
  }
  return false;
}

bool Collider2D::IsTouchingLayers(uint32_t mask) const {
  if (!host_ || fixtures_.empty()) return false;
  for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    // Stays null when the contact belongs to another collider on the same body. For the mask test,
    // layer 3 matches the value 8.
    const Collider2D* other = a == this ? b : (b == this ? a : nullptr);
    if (other && ((1u << other->gameObject()->layer()) & mask)) return true;
  }
  return false;
}

}  // namespace eng
