/*
 * Drives one Box2D body from a component's settings and its object's transform. Settings are kept
 * in members, so they can be changed before a body exists; EnsureBody copies them into the new
 * body, and later setters write to both. Angles are degrees at this interface and radians in
 * Box2D, so each crossing converts. Some work is left for the physics world's step: moves are
 * queued, and freezeDirty_ marks the held axes as out of date. Bodies can't be created or
 * teleported while the world is locked, so several methods test for that first.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {
b2BodyType ToB2Type(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
}  // namespace

// Never touches Box2D: the world may already be gone. OnDestroy frees the body.
Rigidbody2D::~Rigidbody2D() = default;

bool Rigidbody2D::Check(Vec2 v, const char* what) const {
  if (IsFinite(v)) return true;
  Log::Error("Rigidbody2D '", gameObject()->name, "': ", what, " is not finite, ignored");
  return false;
}
bool Rigidbody2D::Check(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  Log::Error("Rigidbody2D '", gameObject()->name, "': ", what, " is not finite, ignored");
  return false;
}

// Both conditions are needed: a body switched to simulated while its component is disabled stays
// out of the world until OnEnable sets live_.
bool Rigidbody2D::WantsEnabled() const { return simulated_ && live_; }

void Rigidbody2D::EnsureBody() {
  // Safe to call repeatedly: an existing body is kept. When the world is locked no body is made,
  // and OnEnable tries again after Awake.
  if (body_ || destroyed()) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  if (w.locked()) return;
  const Transform* t = transform();
  Vec3 p = t->position();
  b2BodyDef bd;
  bd.type = ToB2Type(type_);
  bd.position.Set(p.x, p.y);
  bd.angle = t->eulerZ() * Mathf::Deg2Rad;
  bd.linearVelocity = eng::ToB2(initVelocity_);
  bd.angularVelocity = initAngularVelocity_ * Mathf::Deg2Rad;
  bd.linearDamping = drag_;
  bd.angularDamping = angularDrag_;
  bd.gravityScale = gravityScale_;
  bd.fixedRotation = freezeRotation();
  bd.bullet = bullet_;
  bd.enabled = WantsEnabled();
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = w.world().CreateBody(&bd);
  // Records the transform version the pose was read from, so the creation pose is not mistaken for
  // a later edit by the user.
  seenVersion_ = t->version();
  frozenPos_ = {p.x, p.y};
  freezeDirty_ = true;
  w.AddBody(this);
  ApplyMass();
}

// Puts the explicit mass back after anything that made Box2D recompute it from the fixtures.
// Kinematic and static bodies carry no mass there, so they return early.
void Rigidbody2D::ApplyMass() {
  if (!body_) return;
  massDirty_ = false;
  if (body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  if (autoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  float m = mass_;
  float cc = b2Dot(md.center, md.center);
  float ic;
  if (body_->GetFixtureList() && md.mass > 0) {
    // Keep the colliders' distribution, scaled to the explicit mass.
    ic = (md.I - md.mass * cc) * (m / md.mass);
  } else {
    md.center.SetZero();
    cc = 0;
    ic = m / 6.f;  // a unit square's, so joint-only bodies still turn
  }
  md.mass = m;
  md.I = ic + m * cc;
  body_->SetMassData(&md);
}

void Rigidbody2D::Awake() {
  PhysicsWorld::Get().BumpRigidbodyGeneration();
  EnsureBody();
}

void Rigidbody2D::OnEnable() {
  live_ = true;
  EnsureBody();
  if (body_ && !PhysicsWorld::Get().locked()) {
    // The pose is synced before enabling, so the fixtures enter the world where the transform is
    // now, not where the body was when it was disabled.
    PhysicsWorld::Get().SyncBody(this);
    body_->SetEnabled(WantsEnabled());
  }
}

void Rigidbody2D::OnDisable() {
  live_ = false;
  // Find rather than Get, so that shutting down does not create a physics world just to disable a
  // body in it.
  PhysicsWorld* w = PhysicsWorld::Find();
  if (body_ && w && !w->locked()) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  live_ = false;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->OnBodyDestroyed(this);
}

void Rigidbody2D::SetBodyType(BodyType t) {
  if (t == type_) return;
  type_ = t;
  if (body_) {
    body_->SetType(ToB2Type(t));
    // SetType recomputes the mass from the fixtures' density, which would otherwise replace an
    // explicit mass.
    ApplyMass();
    freezeDirty_ = true;
  }
}

void Rigidbody2D::SetSimulated(bool s) {
  simulated_ = s;
  if (body_) body_->SetEnabled(WantsEnabled());
}

float Rigidbody2D::mass() const {
  if (autoMass_ && body_) return body_->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float m) {
  if (!Check(m, "mass")) return;
  if (m <= 0) {
    Log::Error("Rigidbody2D '", gameObject()->name, "': mass ", m, " must be positive, ignored");
    return;
  }
  mass_ = m;
  // An explicit mass turns automatic mass off; ApplyMass would otherwise keep the colliders'
  // value.
  autoMass_ = false;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool a) {
  autoMass_ = a;
  ApplyMass();
}

float Rigidbody2D::inertia() const {
  if (!body_) return 0;
  b2Vec2 c = body_->GetLocalCenter();
  // GetInertia is about the body origin; the parallel axis term moves it to the centre of mass.
  // With I 6, mass 4 and centre (1, 0) the result is 2.
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetDrag(float d) {
  if (!Check(d, "drag")) return;
  drag_ = std::max(0.f, d);
  // During a move step the body's damping is left alone and the new value is held in drag_.
  if (body_ && !movedThisStep_) body_->SetLinearDamping(drag_);
}
void Rigidbody2D::SetAngularDrag(float d) {
  if (!Check(d, "angular drag")) return;
  angularDrag_ = std::max(0.f, d);
  if (body_ && !movedThisStep_) body_->SetAngularDamping(angularDrag_);
}
void Rigidbody2D::SetBullet(bool b) {
  bullet_ = b;
  if (body_) body_->SetBullet(b);
}
void Rigidbody2D::SetGravityScale(float g) {
  if (!Check(g, "gravity scale")) return;
  gravityScale_ = g;
  if (body_) {
    body_->SetGravityScale(g);
    // A sleeping body is not integrated, so it would ignore the new gravity scale until something
    // else woke it.
    body_->SetAwake(true);
  }
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : initVelocity_; }
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Check(v, "velocity")) return;
  float step = Engine::Exists() ? Engine::Get().time().fixedDeltaTime : 0.02f;
  // At a step of 0.02 s, speed 120 would travel 2.4 units, over the limit of 2, and warns. The
  // velocity is still passed on unchanged; Box2D does the capping while stepping.
  if (!warnedSpeed_ && v.magnitude() * step > b2_maxTranslation) {
    // Box2D silently clamps a step's travel; say so once per body.
    warnedSpeed_ = true;
    Log::Warn("Rigidbody2D '", gameObject()->name, "': speed ", v.magnitude(), " exceeds Box2D's ",
              b2_maxTranslation, " units per step; it will be capped");
  }
  if (body_) body_->SetLinearVelocity(eng::ToB2(v));
  else initVelocity_ = v;
}
float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : initAngularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float w) {
  if (!Check(w, "angular velocity")) return;
  if (body_) body_->SetAngularVelocity(w * Mathf::Deg2Rad);
  else initAngularVelocity_ = w;
}

Vec2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  return transform()->position().xy();
}
void Rigidbody2D::SetPosition(Vec2 p) {
  if (!Check(p, "position")) return;
  if (body_ && !PhysicsWorld::Get().locked()) {
    // Takes in a pending transform edit first. Without it, a rotation just set on the transform
    // would be lost, because the body's old angle is reused and written back below.
    PhysicsWorld::Get().SyncBody(this);
    body_->SetTransform(eng::ToB2(p), body_->GetAngle());
    body_->SetAwake(true);
    transform()->SetWorldPoseFromPhysics(p, body_->GetAngle() * Mathf::Rad2Deg);
    freezeDirty_ = true;
  } else {
    // With no body, or a locked world, only the transform changes; the body takes the pose from it
    // at a later sync.
    transform()->SetPosition(p);
  }
}
float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
  return transform()->eulerZ();
}
void Rigidbody2D::SetRotation(float deg) {
  if (!Check(deg, "rotation")) return;
  if (body_ && !PhysicsWorld::Get().locked()) {
    PhysicsWorld::Get().SyncBody(this);
    body_->SetTransform(body_->GetPosition(), deg * Mathf::Deg2Rad);
    body_->SetAwake(true);
    transform()->SetWorldPoseFromPhysics(FromB2(body_->GetPosition()), deg);
    freezeDirty_ = true;
  } else {
    transform()->SetEulerZ(deg);
  }
}

void Rigidbody2D::MovePosition(Vec2 target) {
  if (!Check(target, "move target")) return;
  if (!body_) {  // not in the simulation: nothing to sweep, it just goes there
    transform()->SetPosition(target);
    return;
  }
  // Only the target is stored, so a second call before the step overwrites the first. Position and
  // rotation have separate flags, so both can be requested for the same step.
  moveTarget_ = target;
  hasMove_ = true;
  QueueMove();
}
void Rigidbody2D::MoveRotation(float deg) {
  if (!Check(deg, "move rotation")) return;
  if (!body_) {
    transform()->SetEulerZ(deg);
    return;
  }
  moveRotTarget_ = deg;
  hasMoveRot_ = true;
  QueueMove();
}

void Rigidbody2D::QueueMove() {
  // The flag keeps the body to one entry in the list, however many moves are requested.
  if (!queuedMove_) {
    queuedMove_ = true;
    PhysicsWorld::Get().impl_->moved.push_back(this);
  }
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
  // The value is checked before the body, so a non-finite force is logged even when there is no
  // body to push.
  if (!Check(f, "force") || !body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(eng::ToB2(f), true);
  else body_->ApplyForceToCenter(eng::ToB2(f), true);
}
void Rigidbody2D::AddRelativeForce(Vec2 f, ForceMode2D mode) {
  if (!Check(f, "force") || !body_) return;
  // GetWorldVector rotates without translating: on a body turned 90 degrees, (1, 0) becomes (0,
  // 1).
  AddForce(FromB2(body_->GetWorldVector(eng::ToB2(f))), mode);
}
void Rigidbody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode2D mode) {
  if (!Check(f, "force") || !Check(p, "force point") || !body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(eng::ToB2(f), eng::ToB2(p), true);
  else body_->ApplyForce(eng::ToB2(f), eng::ToB2(p), true);
}
void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
  if (!Check(t, "torque") || !body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(t, true);
  else body_->ApplyTorque(t, true);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  // Bits outside FreezeAll are dropped, so they cannot make equal constraints look different in
  // the comparison below.
  c = c & RigidbodyConstraints2D::FreezeAll;
  if (c == constraints_) return;
  constraints_ = c;
  if (body_) {
    body_->SetFixedRotation(freezeRotation());
    // SetFixedRotation also resets the mass data from the fixtures, so an explicit mass has to be
    // applied again.
    ApplyMass();
    freezeDirty_ = true;
  }
}
void Rigidbody2D::SetFreezeRotation(bool f) {
  SetConstraints(f ? (constraints_ | RigidbodyConstraints2D::FreezeRotation)
                   : (constraints_ & ~RigidbodyConstraints2D::FreezeRotation));
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? FromB2(body_->GetWorldCenter()) : transform()->position().xy();
}
Vec2 Rigidbody2D::centerOfMass() const { return body_ ? FromB2(body_->GetLocalCenter()) : Vec2{}; }
Vec2 Rigidbody2D::GetPointVelocity(Vec2 p) const {
  if (!body_) return initVelocity_;
  return FromB2(body_->GetLinearVelocityFromWorldPoint(eng::ToB2(p)));
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsTouchingLayers(uint32_t mask) const {
  if (!body_) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // Box2D keeps a contact as soon as two fixtures' bounding boxes overlap, so the list also
    // holds pairs that do not touch.
    if (!c->IsTouching()) continue;
    // This body may be on either side of the contact, so the other fixture is whichever one does
    // not belong to it.
    b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    Collider2D* oc = ColliderOf(other);
    // A collider on layer 3 tests bit 8 of the mask. Fixtures without a collider behind them are
    // skipped.
    if (oc && ((1u << oc->gameObject()->layer()) & mask)) return true;
  }
  return false;
}

}  // namespace eng
