// Contacts: filtering, the per-step set of touching collider pairs and its delivery.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
enum { kEnter = 0, kStay = 1, kExit = 2 };

bool IsPhysicsComponent(const Component* c) {
  return dynamic_cast<const Rigidbody2D*>(c) || dynamic_cast<const Collider2D*>(c) ||
         dynamic_cast<const Joint2D*>(c) || dynamic_cast<const Effector2D*>(c);
}

// A component that may want contacts: not a physics one, and with some contact hook of its own.
bool MayReceive(const Component* c) {
  return c->quietContactHooks() != Component::kQuietContacts && !IsPhysicsComponent(c);
}

uint8_t QuietBit(bool trigger, int kind) {
  static constexpr uint8_t kBits[2][3] = {
      {Component::kQuietCollisionEnter, Component::kQuietCollisionStay, Component::kQuietCollisionExit},
      {Component::kQuietTriggerEnter, Component::kQuietTriggerStay, Component::kQuietTriggerExit}};
  return kBits[trigger ? 1 : 0][kind];
}
}  // namespace

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return false;
  if (!world->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) return false;
  return !world->IsPairIgnored(a->id(), b->id());
}

void PhysicsWorld::Impl::BeginContact(b2Contact* c) {
  // Velocities here are those before the solver: the impact's relative velocity.
  Collider2D* ca = ColliderOf(c->GetFixtureA());
  Collider2D* cb = ColliderOf(c->GetFixtureB());
  if (!ca || !cb) return;
  uint64_t key = PairKey(ca->id(), cb->id());
  for (const Begin& b : begins)
    if (b.key == key) return;
  b2Body* ba = c->GetFixtureA()->GetBody();
  b2Body* bb = c->GetFixtureB()->GetBody();
  b2Vec2 p = ba->GetWorldCenter();
  if (c->GetManifold()->pointCount > 0) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    p = wm.points[0];
  }
  b2Vec2 rel = bb->GetLinearVelocityFromWorldPoint(p) - ba->GetLinearVelocityFromWorldPoint(p);
  if (ca->id() > cb->id()) rel = -rel;
  begins.push_back({key, FromB2(rel)});
}

void PhysicsWorld::Impl::SayGoodbye(b2Joint* j) {
  // A body went and took the joint with it: the component follows after Box2D returns.
  auto* jc = reinterpret_cast<Joint2D*>(j->GetUserData().pointer);
  if (!jc) return;
  jc->joint_ = nullptr;
  doomedJoints.push_back(jc);
}

void PhysicsWorld::Impl::SayGoodbye(b2Fixture* f) {
  Collider2D* c = ColliderOf(f);
  if (!c) return;
  auto& v = c->fixtures_;
  v.erase(std::remove(v.begin(), v.end(), f), v.end());
  c->shapeDirty_ = true;
}

bool PhysicsWorld::HasReceivers(Collider2D* c) {
  // Asked for both sides of every touching pair each step: kept until a body changes or a
  // component with contact hooks comes or goes anywhere.
  const uint32_t hooks = Component::ContactHooksGeneration();
  if (c->recvGen_ != rbGen_ || c->recvHooksGen_ != hooks) {
    c->recvGen_ = rbGen_;
    c->recvHooksGen_ = hooks;
    GameObject* go = c->gameObject();
    Rigidbody2D* rb = c->rb_.get();
    GameObject* bgo = rb ? rb->gameObject() : nullptr;
    if (bgo == go) bgo = nullptr;
    bool any = false;
    uint8_t stays = 0;
    auto look = [&](const GameObject* g) {
      for (auto& comp : g->components()) {
        if (!MayReceive(comp.get())) continue;
        any = true;
        if (!(comp->quietContactHooks() & Component::kQuietCollisionStay)) stays |= 1;
        if (!(comp->quietContactHooks() & Component::kQuietTriggerStay)) stays |= 2;
      }
    };
    look(go);
    if (bgo) look(bgo);
    c->hasReceivers_ = any;
    c->stayReceivers_ = stays;
  }
  return c->hasReceivers_;
}

bool PhysicsWorld::HasStayReceivers(Collider2D* c, bool trigger) {
  return HasReceivers(c) && (c->stayReceivers_ & (trigger ? 2 : 1));
}

void PhysicsWorld::GatherContacts() {
  Impl& I = *impl_;
  I.touches.clear();
  uint32_t order = 0;
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    if (!ca || !cb || ca == cb) continue;
    // A pair that nobody hears is left out (most touching pairs: blocks on the ground); its
    // events would be dropped at delivery anyway.
    if (!HasReceivers(ca) && !HasReceivers(cb)) continue;
    bool flip = ca->id_ > cb->id_;
    I.touches.push_back({PairKey(ca->id_, cb->id_), order++, c, flip ? cb : ca, flip ? ca : cb, flip,
                         fa->IsSensor() || fb->IsSensor()});
  }
  std::sort(I.touches.begin(), I.touches.end(), [](const Impl::Touch& x, const Impl::Touch& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });

  // Merge the fixtures' contacts into one pair per collider pair.
  I.cur.clear();
  I.points.clear();
  size_t n = I.touches.size();
  for (size_t i = 0; i < n;) {
    size_t j = i;
    bool trigger = false;
    // Advance outside the || so a trigger met first does not stop the scan.
    for (; j < n && I.touches[j].key == I.touches[i].key; ++j) trigger = trigger || I.touches[j].trigger;
    Impl::Touch& t0 = I.touches[i];
    I.cur.push_back({t0.key, t0.a, t0.b, 0, 0, Vec2{}, trigger, static_cast<uint32_t>(i),
                     static_cast<uint32_t>(j - i)});
    i = j;
  }
  // Points only for the events sent (most touching pairs are stays nothing handles), and the
  // relative velocity at the first.
  auto fillPoints = [&](Impl::Pair& p) {
    if (p.trigger) return;
    p.firstPoint = static_cast<uint32_t>(I.points.size());
    for (uint32_t k = p.firstTouch; k < p.firstTouch + p.touchCount; ++k) {
      const Impl::Touch& t = I.touches[k];
      int pc = t.contact->GetManifold()->pointCount;
      if (pc == 0) continue;
      b2WorldManifold wm;
      t.contact->GetWorldManifold(&wm);
      Vec2 nrm = FromB2(wm.normal);  // Box2D: from its fixture A to B
      if (t.flipped) nrm = -nrm;
      for (int q = 0; q < pc; ++q) I.points.push_back({FromB2(wm.points[q]), nrm, wm.separations[q]});
    }
    p.pointCount = static_cast<uint32_t>(I.points.size()) - p.firstPoint;
    if (p.pointCount > 0) {
      const Impl::Touch& t0 = I.touches[p.firstTouch];
      b2Body* ba = t0.flipped ? t0.contact->GetFixtureB()->GetBody() : t0.contact->GetFixtureA()->GetBody();
      b2Body* bb = t0.flipped ? t0.contact->GetFixtureA()->GetBody() : t0.contact->GetFixtureB()->GetBody();
      b2Vec2 pt = ToB2(I.points[p.firstPoint].point);
      p.relVel = FromB2(bb->GetLinearVelocityFromWorldPoint(pt) - ba->GetLinearVelocityFromWorldPoint(pt));
    }
  };

  // Diff against the previous step: enter, stay, exit.
  I.events.clear();
  size_t a = 0, b = 0;
  auto stay = [&](Impl::Pair& p) {
    if (!HasStayReceivers(p.a, p.trigger) && !HasStayReceivers(p.b, p.trigger)) return;
    fillPoints(p);
    I.events.push_back({Impl::Kind::Stay, p});
  };
  // The impact of a pair that began touching during this step.
  auto began = [&](uint64_t key) -> const Impl::Begin* {
    for (const Impl::Begin& bg : I.begins)
      if (bg.key == key) return &bg;
    return nullptr;
  };
  auto enter = [&](Impl::Pair& p, const Impl::Begin* bg) {
    fillPoints(p);
    Impl::Pair q = p;
    if (bg) q.relVel = bg->relVel;
    I.events.push_back({Impl::Kind::Enter, q});
  };
  // Not heard last step: it began touching now, or it was touching before anybody listened
  // (then it goes on as a stay, as if it had been heard all along).
  auto arrive = [&](Impl::Pair& p) {
    if (const Impl::Begin* bg = began(p.key)) enter(p, bg);
    else stay(p);
  };
  auto exit = [&](const Impl::Pair& p) {
    Impl::Pair q = p;
    q.pointCount = 0;
    q.relVel = {};
    I.events.push_back({Impl::Kind::Exit, q});
  };
  while (a < I.cur.size() || b < I.prev.size()) {
    if (b == I.prev.size() || (a < I.cur.size() && I.cur[a].key < I.prev[b].key)) {
      arrive(I.cur[a++]);
    } else if (a == I.cur.size() || I.prev[b].key < I.cur[a].key) {
      exit(I.prev[b++]);
    } else {
      if (I.cur[a].trigger != I.prev[b].trigger) {
        exit(I.prev[b]);
        enter(I.cur[a], began(I.cur[a].key));
      } else {
        stay(I.cur[a]);
      }
      ++a;
      ++b;
    }
  }
  I.prev.swap(I.cur);
}

void PhysicsWorld::QueueExits(Collider2D* c) {
  Impl& I = *impl_;
  auto& v = I.prev;
  uint64_t frame = Engine::Exists() ? Engine::Get().time().frameCount : 0;
  size_t w = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i].a == c || v[i].b == c) {
      if (!clearing_) {
        Impl::Pair q = v[i];
        q.pointCount = 0;
        q.relVel = {};
        I.pendingExits.push_back({q, frame});
      }
    } else {
      v[w++] = v[i];
    }
  }
  v.resize(w);
}

void PhysicsWorld::DeliverContacts() {
  Impl& I = *impl_;
  delivering_ = true;
  for (size_t i = 0; i < I.events.size(); ++i) {
    const Impl::Event& e = I.events[i];
    const Impl::Pair& p = e.pair;
    // A collider taken out by an earlier callback gets its exit from the pending list.
    if (e.kind != Impl::Kind::Exit && (p.a->removed_ || p.b->removed_)) continue;
    DeliverEvent(static_cast<int>(e.kind), p.a, p.b, p.trigger, p.firstPoint, p.pointCount, p.relVel);
  }
  delivering_ = false;
}

void PhysicsWorld::DeliverPendingExits() {
  Impl& I = *impl_;
  if (I.pendingExits.empty()) return;
  uint64_t frame = Engine::Get().time().frameCount;
  while (!I.pendingExits.empty()) {
    I.exitsNow.clear();
    I.exitsNow.swap(I.pendingExits);
    for (const Impl::PendingExit& x : I.exitsNow) {
      // Past the end of its frame a destroyed collider's memory may be gone: drop it.
      if (x.frame != frame) continue;
      DeliverEvent(kExit, x.pair.a, x.pair.b, x.pair.trigger, 0, 0, Vec2{});
    }
  }
  I.exitsNow.clear();
}

void PhysicsWorld::DeliverEvent(int kind, Collider2D* a, Collider2D* b, bool trigger, uint32_t firstPoint,
                                uint32_t count, Vec2 relVel) {
  DeliverSide(kind, trigger, a, b, firstPoint, count, true, relVel);
  DeliverSide(kind, trigger, b, a, firstPoint, count, false, -relVel);
}

void PhysicsWorld::DeliverSide(int kind, bool trigger, Collider2D* own, Collider2D* other, uint32_t firstPoint,
                               uint32_t count, bool ownIsA, Vec2 relVel) {
  // Sides whose only contact hooks are the empty base ones (physics components aside) are skipped.
  if (!HasReceivers(own)) return;
  GameObject* go = own->gameObject();
  Rigidbody2D* rb = own->rb_.get();
  GameObject* bgo = rb ? rb->gameObject() : nullptr;
  if (bgo == go) bgo = nullptr;
  Collision2D& col = impl_->scratch;
  if (!trigger) {
    col.collider = other;
    col.otherCollider = own;
    col.rigidbody = other->rb_.get();
    col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
    col.transform = col.gameObject->transform();
    col.contacts.clear();
    // Stored normals point from a to b; the receiver wants them from the other towards itself.
    float sign = ownIsA ? -1.f : 1.f;
    for (uint32_t i = 0; i < count; ++i) {
      ContactPoint2D cp = impl_->points[firstPoint + i];
      cp.normal = cp.normal * sign;
      col.contacts.push_back(cp);
    }
    col.normal = col.contacts.empty() ? Vec2{} : col.contacts[0].normal;
    // The caller passes the other's velocity minus the receiver's.
    col.relativeVelocity = relVel;
  }
  const uint8_t quiet = QuietBit(trigger, kind);
  for (int pass = 0; pass < 2; ++pass) {
    GameObject* target = pass == 0 ? go : bgo;
    if (!target) continue;
    for (size_t i = 0; i < target->components().size(); ++i) {
      Component* c = target->components()[i].get();
      if (c->destroyed() || (c->quietContactHooks() & quiet)) continue;
      if (trigger) {
        if (kind == kEnter) c->OnTriggerEnter2D(other);
        else if (kind == kStay) c->OnTriggerStay2D(other);
        else c->OnTriggerExit2D(other);
      } else {
        if (kind == kEnter) c->OnCollisionEnter2D(col);
        else if (kind == kStay) c->OnCollisionStay2D(col);
        else c->OnCollisionExit2D(col);
      }
    }
  }
}

}  // namespace eng
