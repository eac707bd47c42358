#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ColliderBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
template <typename T>
void EraseValue(std::vector<T>& v, const T& x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
int DepthOf(const Transform* t) {
  int d = 0;
  for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
  return d;
}
}  // namespace

namespace {
int& NoContactLayerSetting() {
  static int layer = -1;
  return layer;
}
}  // namespace

void PhysicsWorld::SetNoContactLayer(int layer) { NoContactLayerSetting() = layer >= 0 && layer < 32 ? layer : -1; }
int PhysicsWorld::NoContactLayer() { return NoContactLayerSetting(); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {
  world_ = new b2World(b2Vec2(0, -9.81f));
  world_->SetContactFilter(impl_.get());
  world_->SetContactListener(impl_.get());
  world_->SetDestructionListener(impl_.get());
  b2BodyDef bd;
  static_ = world_->CreateBody(&bd);
  anchor_ = world_->CreateBody(&bd);
  for (int i = 0; i < 32; ++i) matrix_[i] = ~0u;
  if (const int none = NoContactLayer(); none >= 0) {
    for (int i = 0; i < 32; ++i) matrix_[i] &= ~(1u << none);
    matrix_[none] = 0;
  }
  // Steady-state steps must not allocate: start with room for a busy scene.
  impl_->touches.reserve(1024);
  impl_->cur.reserve(1024);
  impl_->prev.reserve(1024);
  impl_->points.reserve(2048);
  impl_->events.reserve(1024);
  impl_->begins.reserve(256);
  impl_->pendingExits.reserve(64);
  impl_->exitsNow.reserve(64);
  impl_->scratch.contacts.reserve(16);
}

PhysicsWorld::~PhysicsWorld() {
  // Components are gone or going; only Box2D memory is released here.
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  delete world_;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().GetSystem<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::Exists() ? Engine::Get().FindSystem<PhysicsWorld>() : nullptr; }

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) {
  if (!IsFinite(g)) {
    Log::Error("Physics2D: gravity is not finite, ignored");
    return;
  }
  world_->SetGravity(ToB2(g));
  for (auto& e : impl_->bodies)
    if (e.rb->body_) e.rb->body_->SetAwake(true);
}
b2World& PhysicsWorld::world() { return *world_; }
bool PhysicsWorld::locked() const { return world_->IsLocked(); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("Physics2D: layer ", a, " or ", b, " out of 0..31");
    return;
  }
  uint32_t ba = 1u << a, bb = 1u << b;
  if (collide) {
    matrix_[a] |= bb;
    matrix_[b] |= ba;
  } else {
    matrix_[a] &= ~bb;
    matrix_[b] &= ~ba;
  }
  refilterAll_ = true;
}

void PhysicsWorld::SetIgnorePair(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b || a == b) return;
  auto& v = impl_->ignoredPairs;
  uint64_t k = PairKey(a->id_, b->id_);
  auto it = std::lower_bound(v.begin(), v.end(), k);
  bool has = it != v.end() && *it == k;
  if (ignore && !has) v.insert(it, k);
  if (!ignore && has) v.erase(it);
  RefilterCollider(a);
  RefilterCollider(b);
}

bool PhysicsWorld::IsPairIgnored(uint32_t idA, uint32_t idB) const {
  auto& v = impl_->ignoredPairs;
  return !v.empty() && std::binary_search(v.begin(), v.end(), PairKey(idA, idB));
}

int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (auto& e : impl_->bodies)
    if (*e.life && e.rb->body_ && e.rb->body_->IsEnabled()) ++n;
  return n;
}
int PhysicsWorld::jointCount() const {
  int n = 0;
  for (Joint2D* j : impl_->joints) n += j->joint_ != nullptr;
  return n;
}

// ---- registration ----

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  if (rb->registered_) return;
  rb->registered_ = true;
  rb->depth_ = DepthOf(rb->transform());
  impl_->bodies.push_back({rb, rb->life(), rb->body_});
  bodiesSortDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  EraseValue(impl_->moved, rb);
  rb->queuedMove_ = false;
  if (!rb->registered_) return;
  rb->registered_ = false;
  auto& v = impl_->bodies;
  v.erase(std::remove_if(v.begin(), v.end(), [rb](const Impl::BodyEntry& e) { return e.rb == rb; }), v.end());
}

void PhysicsWorld::OnBodyDestroyed(Rigidbody2D* rb) {
  if (world_->IsLocked()) {
    Log::Error("Rigidbody2D destroyed inside a physics callback");
    return;
  }
  // Colliders stay alive: they move to another body (or the static one) before the next step.
  std::vector<Collider2D*> attached = rb->colliders_;
  for (Collider2D* c : attached) {
    DestroyFixtures(c);
    c->rb_.reset();
    c->host_ = nullptr;
    c->shapeDirty_ = true;
  }
  rb->colliders_.clear();
  if (rb->body_) {
    if (rb->freezeJoint_) world_->DestroyJoint(rb->freezeJoint_);
    rb->freezeJoint_ = nullptr;
    world_->DestroyBody(rb->body_);  // joints on it say goodbye and are doomed
    rb->body_ = nullptr;
  }
  RemoveBody(rb);
  ++rbGen_;
  KillDoomedJoints();  // joints not built yet notice the loss at the next step
}

void PhysicsWorld::DestroyDeadBody(b2Body* b) {
  if (!b) return;
  world_->DestroyBody(b);
  ++rbGen_;
}

void PhysicsWorld::KillDoomedJoints() {
  if (impl_->doomedJoints.empty()) return;
  std::vector<Joint2D*> doomed;
  doomed.swap(impl_->doomedJoints);
  std::sort(doomed.begin(), doomed.end());
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  for (Joint2D* j : doomed) {
    j->joint_ = nullptr;
    if (!j->destroyed()) j->scene()->Destroy(j);
  }
}

void PhysicsWorld::AddCollider(Collider2D* c) {
  c->removed_ = false;
  if (!c->registered_) {
    c->registered_ = true;
    impl_->colliders.push_back(c);
  }
  if (c->dormant_ && !world_->IsLocked()) {
    c->dormant_ = false;
    c->ownBody_->SetEnabled(true);
    WakeOverlapping(c);
  }
  SyncCollider(c, true);
}

void PhysicsWorld::RemoveCollider(Collider2D* c, bool keepShape) {
  c->removed_ = true;
  if (c->registered_) {
    c->registered_ = false;
    EraseValue(impl_->colliders, c);
  }
  if (keepShape && c->ownBody_ && c->host_ == c->ownBody_ && !c->fixtures_.empty() && !world_->IsLocked()) {
    // Off with its body: Box2D drops the proxies and contacts and keeps the fixtures.
    c->ownBody_->SetEnabled(false);
    c->dormant_ = true;
  } else {
    DestroyFixtures(c);
    Attach(c, nullptr);
    c->host_ = nullptr;
    c->shapeDirty_ = true;
    if (!keepShape && c->ownBody_ && !world_->IsLocked()) {
      world_->DestroyBody(c->ownBody_);
      c->ownBody_ = nullptr;
    }
  }
  QueueExits(c);
}

void WakeOverlapped(b2Fixture* f) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* o) override {
      if (o->GetBody()->GetType() != b2_staticBody) o->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  b2Body* body = f->GetBody();
  for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body->GetTransform(), i);
    body->GetWorld()->QueryAABB(&waker, box);
  }
}

void PhysicsWorld::WakeOverlapping(Collider2D* c) {
  for (b2Fixture* f : c->fixtures_) WakeOverlapped(f);
}

void PhysicsWorld::AddJoint(Joint2D* j) {
  if (j->registered_) return;
  j->registered_ = true;
  impl_->joints.push_back(j);
}
void PhysicsWorld::RemoveJoint(Joint2D* j) {
  if (!j->registered_) return;
  j->registered_ = false;
  EraseValue(impl_->joints, j);
  EraseValue(impl_->doomedJoints, j);
}
void PhysicsWorld::AddEffector(Effector2D* e) {
  if (e->registered_) return;
  e->registered_ = true;
  impl_->effectors.push_back(e);
}
void PhysicsWorld::RemoveEffector(Effector2D* e) {
  if (!e->registered_) return;
  e->registered_ = false;
  EraseValue(impl_->effectors, e);
}

// ---- colliders ----

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
  if (c->fixtures_.empty()) return;
  assert(!world_->IsLocked());
  for (b2Fixture* f : c->fixtures_) c->host_->DestroyFixture(f);
  c->fixtures_.clear();
  if (c->dormant_) {
    c->dormant_ = false;
    c->ownBody_->SetEnabled(true);  // empty now: a body left off would hold the next shape off
  }
  if (Rigidbody2D* rb = c->rb_.get()) rb->ApplyMass();
}

void PhysicsWorld::Attach(Collider2D* c, Rigidbody2D* rb) {
  Rigidbody2D* old = c->rb_.get();
  if (old == rb && (rb == nullptr || std::find(rb->colliders_.begin(), rb->colliders_.end(), c) != rb->colliders_.end()))
    return;
  if (old) EraseValue(old->colliders_, c);
  c->rb_ = rb;
  if (rb) rb->colliders_.push_back(c);
}

void PhysicsWorld::SyncCollider(Collider2D* c, bool force) {
  if (world_->IsLocked()) return;
  GameObject* go = c->gameObject();
  // The usual case in the step's poll: object, body, shape and layer as they were.
  if (!force && bodiesPolled_ && !c->shapeDirty_ && go->transform()->version() == c->seenVersion_ &&
      c->seenRbGen_ == rbGen_ && go->layer() == c->seenLayer_) {
    Rigidbody2D* rb = c->rb_.get();
    b2Body* want = rb ? rb->body_ : (c->ownBody_ ? c->ownBody_ : static_);
    if (want && want == c->host_) return;
  }
  // A moved transform may also have a new parent, hence maybe another body above it.
  bool moved = go->transform()->version() != c->seenVersion_;
  if (force || moved || c->seenRbGen_ != rbGen_ ||
      (c->rb_.get() == nullptr && c->host_ != static_ && c->host_ != c->ownBody_)) {
    c->seenRbGen_ = rbGen_;
    Rigidbody2D* want = go->GetComponentInParent<Rigidbody2D>();
    if (want != c->rb_.get() || c->host_ == nullptr) {
      DestroyFixtures(c);
      Attach(c, want);
      c->shapeDirty_ = true;
    }
  }
  Rigidbody2D* rb = c->rb_.get();
  b2Body* host = c->ownBody_ ? c->ownBody_ : static_;
  if (rb) {
    rb->EnsureBody();
    if (!rb->body_) return;
    if (!bodiesPolled_) SyncBody(rb);
    host = rb->body_;
  }
  if (c->host_ != host) {
    DestroyFixtures(c);
    c->host_ = host;
    c->shapeDirty_ = true;
    if (host == c->ownBody_) {
      // Back from a Rigidbody2D: its own body waited where it was left.
      Vec3 wp = go->transform()->position();
      if (IsFinite(wp) && std::isfinite(go->transform()->eulerZ()))
        host->SetTransform(b2Vec2(wp.x, wp.y), go->transform()->eulerZ() * Mathf::Deg2Rad);
    }
  }
  const Transform* t = go->transform();
  uint32_t v = t->version();
  if (v != c->seenVersion_) {
    c->seenVersion_ = v;
    // Rebuild only when the pose relative to the body or the scale really changed.
    Vec3 s = t->lossyScale();
    Vec2 sc{s.x, s.y};
    bool scaled = std::fabs(sc.x - c->builtScale_.x) > 1e-6f || std::fabs(sc.y - c->builtScale_.y) > 1e-6f;
    if (rb && rb->gameObject() == go) {
      // On the body's own object the shape never moves against the body (the body was just put
      // where the transform is): only a new scale rebuilds it. Comparing angles here would see
      // float noise once a spinning body's angle has grown large, and rebuild it every step.
      if (scaled) c->shapeDirty_ = true;
    } else if (!rb && host == c->ownBody_) {
      // Its own static body is carried to the transform; only a new scale rebuilds the shape.
      Vec3 wp = t->position();
      if (IsFinite(wp) && std::isfinite(t->eulerZ())) {
        host->SetTransform(b2Vec2(wp.x, wp.y), t->eulerZ() * Mathf::Deg2Rad);
        if (!c->dormant_) WakeOverlapping(c);
      }
      if (scaled) c->shapeDirty_ = true;
    } else {
      Vec3 wp = t->position();
      b2Vec2 rp = b2MulT(host->GetTransform(), b2Vec2(wp.x, wp.y));
      float rr = Mathf::DeltaAngle(host->GetAngle() * Mathf::Rad2Deg, t->eulerZ());
      bool posed = std::fabs(rp.x - c->builtPos_.x) > 1e-5f || std::fabs(rp.y - c->builtPos_.y) > 1e-5f ||
                   std::fabs(rr - c->builtRot_) > 1e-4f;
      if (posed || scaled) c->shapeDirty_ = true;
      if (posed && !rb && host == static_ && !c->fixtures_.empty() && IsFinite(wp) && std::isfinite(t->eulerZ())) {
        // It moves without a body: from now on it has a static body of its own, carried along.
        b2BodyDef bd;
        bd.position.Set(wp.x, wp.y);
        bd.angle = t->eulerZ() * Mathf::Deg2Rad;
        DestroyFixtures(c);
        c->ownBody_ = world_->CreateBody(&bd);
        c->host_ = c->ownBody_;
      }
    }
  }
  if (c->shapeDirty_) {
    RebuildShapes(c);
  } else if (go->layer() != c->seenLayer_) {
    c->seenLayer_ = go->layer();
    for (b2Fixture* f : c->fixtures_) f->Refilter();
  }
}

void PhysicsWorld::RebuildShapes(Collider2D* c) {
  DestroyFixtures(c);
  c->shapeDirty_ = false;
  const Transform* t = c->gameObject()->transform();
  c->seenVersion_ = t->version();
  c->seenLayer_ = c->gameObject()->layer();
  Vec3 wp = t->position();
  Vec3 s = t->lossyScale();
  b2Vec2 rp = b2MulT(c->host_->GetTransform(), b2Vec2(wp.x, wp.y));
  c->builtPos_ = FromB2(rp);
  c->builtRot_ = Mathf::DeltaAngle(c->host_->GetAngle() * Mathf::Rad2Deg, t->eulerZ());
  c->builtScale_ = {s.x, s.y};
  if (!IsFinite(wp) || !IsFinite(s) || !std::isfinite(c->builtRot_)) {
    Log::Error("Collider2D on '", c->gameObject()->name, "': transform is not finite, no shape");
    return;
  }
  ColliderBuilder b(*c, c->host_, *t);
  c->Build(b);
  if (Rigidbody2D* rb = c->rb_.get()) rb->ApplyMass();
}

void PhysicsWorld::RefilterCollider(Collider2D* c) {
  if (world_->IsLocked()) return;
  for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsWorld::RefilterAll() {
  refilterAll_ = false;
  for (Collider2D* c : impl_->colliders) RefilterCollider(c);
}

// ---- bodies ----

void PhysicsWorld::SyncBody(Rigidbody2D* rb, bool sweep) {
  b2Body* b = rb->body_;
  if (!b) return;
  const Transform* t = rb->transform();
  uint32_t v = t->version();
  if (v == rb->seenVersion_) return;
  rb->seenVersion_ = v;
  int d = DepthOf(t);
  if (d != rb->depth_) {
    rb->depth_ = d;
    bodiesSortDirty_ = true;
  }
  Vec3 p = t->position();
  if (!IsFinite(p) || !std::isfinite(t->eulerZ())) {
    Log::Error("Rigidbody2D '", rb->gameObject()->name, "': transform is not finite, body left in place");
    return;
  }
  // Keep the body's angle continuous (joint angles would jump by whole turns otherwise).
  float cur = b->GetAngle();
  float target = cur + Mathf::DeltaAngle(cur * Mathf::Rad2Deg, t->eulerZ()) * Mathf::Deg2Rad;
  b2Vec2 bp = b->GetPosition();
  if (std::fabs(bp.x - p.x) > 1e-6f || std::fabs(bp.y - p.y) > 1e-6f || std::fabs(target - cur) > 1e-6f) {
    if (sweep && rb->followsTransform_ && b->GetType() == b2_kinematicBody && b->IsEnabled()) {
      // Travel there during the step, so what stands on it rides and what it meets is pushed.
      rb->moveTarget_ = {p.x, p.y};
      rb->moveRotTarget_ = target * Mathf::Rad2Deg;
      rb->hasMove_ = rb->hasMoveRot_ = true;
      rb->QueueMove();
      return;
    }
    b->SetTransform(b2Vec2(p.x, p.y), target);
    rb->freezeDirty_ = true;
  }
}

void PhysicsWorld::SyncFreeze(Rigidbody2D* rb) {
  rb->freezeDirty_ = false;
  b2Body* b = rb->body_;
  if (rb->freezeJoint_) {
    world_->DestroyJoint(rb->freezeJoint_);
    rb->freezeJoint_ = nullptr;
  }
  bool fx = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool fy = HasFlag(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
  rb->frozenPos_ = FromB2(b->GetPosition());
  if (b->GetType() != b2_dynamicBody || (!fx && !fy)) return;
  // Box2D has no per-axis lock: a joint to a fixture-less static body holds the axis in
  // the solver, so the body still collides (it acts as infinitely heavy along that axis).
  b2Vec2 c = b->GetWorldCenter();
  if (fx && fy) {
    b2RevoluteJointDef d;
    d.Initialize(anchor_, b, c);
    rb->freezeJoint_ = world_->CreateJoint(&d);
  } else {
    b2WheelJointDef d;
    d.Initialize(anchor_, b, c, fx ? b2Vec2(0, 1) : b2Vec2(1, 0));
    d.stiffness = 0;
    d.damping = 0;
    rb->freezeJoint_ = world_->CreateJoint(&d);
  }
}

void PhysicsWorld::PollBodies() {
  auto& v = impl_->bodies;
  size_t w = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    // By reference: a copy of the entry is two atomic updates of its life token per body.
    Impl::BodyEntry& e = v[i];
    if (!*e.life) {
      // Destroyed before it ever woke: nobody else will free its Box2D body.
      EraseValue(impl_->moved, e.rb);
      DestroyDeadBody(e.body);
      bodiesSortDirty_ = true;
      continue;
    }
    if (w != i) v[w] = std::move(e);
    Rigidbody2D* rb = v[w++].rb;
    if (!rb->body_) continue;
    v[w - 1].body = rb->body_;
    SyncBody(rb, true);
    if (rb->freezeDirty_) SyncFreeze(rb);
  }
  v.resize(w);
  if (bodiesSortDirty_) {
    bodiesSortDirty_ = false;
    // Ancestors first, so children write back over their parents' final pose.
    std::stable_sort(v.begin(), v.end(),
                     [](const Impl::BodyEntry& a, const Impl::BodyEntry& b) { return a.rb->depth_ < b.rb->depth_; });
  }
}

void PhysicsWorld::PollColliders() {
  auto& v = impl_->colliders;
  // Every body was just synced by PollBodies, and syncing colliders moves no transform.
  bodiesPolled_ = true;
  for (size_t i = 0; i < v.size(); ++i) SyncCollider(v[i], false);
  bodiesPolled_ = false;
}

void PhysicsWorld::PollJoints() {
  auto& v = impl_->joints;
  for (size_t i = 0; i < v.size(); ++i) {
    Joint2D* j = v[i];
    if (j->hadConnected_ && !j->connected_.get()) {
      impl_->doomedJoints.push_back(j);
      continue;
    }
    if (j->dirty_ || !j->joint_) j->TryCreate();
  }
  KillDoomedJoints();
}

namespace {
// Steps the same move must get a body nowhere before it may fall asleep under it.
constexpr int kStuckSteps = 10;

// Box2D's velocity setters restart a body's sleep timer for any non-zero value; an impulse
// without a wake does not, so a dynamic body whose moves take it nowhere can still fall asleep.
bool Quiet(const b2Body* b) { return b->GetType() == b2_dynamicBody && b->IsAwake(); }
void SetLinear(b2Body* b, b2Vec2 v, bool quietly) {
  if (quietly && Quiet(b) && b->GetMass() > 0) b->ApplyLinearImpulseToCenter(b->GetMass() * (v - b->GetLinearVelocity()), false);
  else b->SetLinearVelocity(v);
}
void SetAngular(b2Body* b, float w, bool quietly) {
  const b2Vec2 c = b->GetLocalCenter();
  const float i = b->GetInertia() - b->GetMass() * b2Dot(c, c);  // about the centre of mass
  if (quietly && Quiet(b) && i > 0) b->ApplyAngularImpulse(i * (w - b->GetAngularVelocity()), false);
  else b->SetAngularVelocity(w);
}
}  // namespace

void PhysicsWorld::ApplyMoves(float dt) {
  for (Rigidbody2D* rb : impl_->moved) {
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled()) {
      rb->hasMove_ = rb->hasMoveRot_ = false;
      continue;
    }
    b2Vec2 pos = b->GetPosition();
    float ang = b->GetAngle();
    b2Vec2 tp = rb->hasMove_ ? ToB2(rb->moveTarget_) : pos;
    float ta = rb->hasMoveRot_ ? ang + Mathf::DeltaAngle(ang * Mathf::Rad2Deg, rb->moveRotTarget_) * Mathf::Deg2Rad : ang;
    bool tooFar = (tp - pos).LengthSquared() > 0.98f * b2_maxTranslationSquared ||
                  std::fabs(ta - ang) > 0.98f * b2_maxRotation;
    if (b->GetType() == b2_staticBody || tooFar || dt <= 0) {
      // Static bodies have no velocity, and Box2D caps a step's travel: teleport instead.
      b->SetTransform(tp, ta);
      rb->transform()->SetWorldPoseFromPhysics(FromB2(tp), ta * Mathf::Rad2Deg);
      rb->freezeDirty_ = true;
      rb->hasMove_ = rb->hasMoveRot_ = false;
      rb->stuckSteps_ = 0;
      rb->sleptUnderMove_ = false;
      continue;
    }
    const b2Vec2 travel = tp - pos;
    const float turn = ta - ang;
    const uint8_t kind = static_cast<uint8_t>((rb->hasMove_ ? 1 : 0) | (rb->hasMoveRot_ ? 2 : 0));
    const float tol = 4 * b2_epsilon * std::max({1.f, std::fabs(pos.x), std::fabs(pos.y)});
    const bool same = kind == rb->lastMoveKind_ && std::fabs(travel.x - rb->lastMoveStep_.x) <= tol &&
                      std::fabs(travel.y - rb->lastMoveStep_.y) <= tol &&
                      std::fabs(turn - rb->lastTurnStep_) <= 4 * b2_epsilon * std::max(1.f, std::fabs(ang));
    if (!b->IsAwake()) {
      // Asleep under this same move: it got the body nowhere (Box2D found it at rest), and
      // nothing around has changed since, or the body would be awake.
      if (rb->sleptUnderMove_ && same) {
        rb->hasMove_ = rb->hasMoveRot_ = false;
        continue;
      }
      b->SetAwake(true);
    }
    if (!same) rb->stuckSteps_ = 0;
    rb->quietMove_ = rb->stuckSteps_ >= kStuckSteps;
    rb->sleptUnderMove_ = false;
    rb->lastMoveStep_ = FromB2(travel);
    rb->lastTurnStep_ = turn;
    rb->lastMoveKind_ = kind;
    rb->moveFrom_ = FromB2(pos);
    rb->turnFrom_ = ang;
    rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
    rb->savedAngularVelocity_ = b->GetAngularVelocity();
    rb->movedThisStep_ = true;
    if (rb->hasMove_) {
      SetLinear(b, (1.f / dt) * travel, rb->quietMove_);
      // Nothing else may bend the path during the move step.
      b->SetGravityScale(0);
      b->SetLinearDamping(0);
    }
    if (rb->hasMoveRot_) {
      SetAngular(b, turn / dt, rb->quietMove_);
      b->SetAngularDamping(0);
    }
    if (!rb->quietMove_) b->SetAwake(true);
  }
}

void PhysicsWorld::RestoreMoves(float dt) {
  for (Rigidbody2D* rb : impl_->moved) {
    b2Body* b = rb->body_;
    if (b && rb->movedThisStep_) {
      // Got nowhere (slower than Box2D's own notion of rest): counts towards a quiet move.
      const bool still = (b->GetPosition() - ToB2(rb->moveFrom_)).Length() <= b2_linearSleepTolerance * dt &&
                         std::fabs(b->GetAngle() - rb->turnFrom_) <= b2_angularSleepTolerance * dt;
      rb->stuckSteps_ = still ? std::min(rb->stuckSteps_ + 1, kStuckSteps) : 0;
      // Put to sleep during the move: at rest, with no velocity to give back.
      const bool slept = !b->IsAwake();
      rb->sleptUnderMove_ = slept;
      if (rb->hasMove_) {
        if (!slept) SetLinear(b, ToB2(rb->savedVelocity_), rb->quietMove_);
        b->SetGravityScale(rb->gravityScale_);
        b->SetLinearDamping(rb->drag_);
      }
      if (rb->hasMoveRot_) {
        if (!slept) SetAngular(b, rb->savedAngularVelocity_, rb->quietMove_);
        b->SetAngularDamping(rb->angularDrag_);
      }
    }
    rb->movedThisStep_ = false;
    rb->hasMove_ = rb->hasMoveRot_ = false;
    rb->queuedMove_ = false;
  }
  impl_->moved.clear();
}

void PhysicsWorld::HoldFrozen() {
  for (auto& e : impl_->bodies) {
    Rigidbody2D* rb = e.rb;
    b2Body* b = rb->body_;
    if (!b || b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
    uint32_t f = static_cast<uint32_t>(rb->constraints_);
    if (!f) continue;
    if (f & 4u) b->SetAngularVelocity(0);
    if (!(f & 3u)) continue;
    b2Vec2 v = b->GetLinearVelocity();
    b2Vec2 p = b->GetPosition();
    b2Vec2 q = p;
    if (f & 1u) { v.x = 0; q.x = rb->frozenPos_.x; }
    if (f & 2u) { v.y = 0; q.y = rb->frozenPos_.y; }
    b->SetLinearVelocity(v);
    if (std::fabs(q.x - p.x) > 1e-6f || std::fabs(q.y - p.y) > 1e-6f) b->SetTransform(q, b->GetAngle());
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& e : impl_->bodies) {
    Rigidbody2D* rb = e.rb;
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    bool awake = b->IsAwake();
    if (awake || rb->wasAwake_) {
      rb->transform()->SetWorldPoseFromPhysics(FromB2(b->GetPosition()), b->GetAngle() * Mathf::Rad2Deg);
    }
    rb->wasAwake_ = awake;
  }
}

// ---- the step ----

void PhysicsWorld::PreStep(float dt) {
  clearing_ = false;
  if (refilterAll_) RefilterAll();
  PollBodies();
  PollColliders();
  PollJoints();
  ApplyEffectors();
  ApplyMoves(dt);
}

void PhysicsWorld::Step(float dt) {
  impl_->begins.clear();
  if (dt <= 0) return;
  if (box2dStepProbe) box2dStepProbe(true);
  world_->Step(dt, velocityIterations, positionIterations);
  if (box2dStepProbe) box2dStepProbe(false);
}

void PhysicsWorld::PostStep(float dt) {
  RestoreMoves(dt);
  HoldFrozen();
  WriteBack();
  GatherContacts();
  DeliverPendingExits();
  DeliverContacts();
  DeliverPendingExits();
}

void PhysicsWorld::LateFrame() { DeliverPendingExits(); }

void PhysicsWorld::BeforeSceneClear() {
  // The old scene's objects are going: no exit callbacks into them.
  clearing_ = true;
  impl_->pendingExits.clear();
}

}  // namespace eng
