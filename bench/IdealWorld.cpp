// The mirror reads the forces the game accumulated on each live body; Box2D keeps them
// private, so only this file opens its classes.
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>
// Keeps a bare Box2D copy of a running match's world that can be stepped from the same state. Sync
// compares the copy with the live world, builds it anew when they no longer match, then carries
// over joint settings, transforms, velocities and accumulated forces; Step advances the copy
// alone. Sync belongs before the live step, because Box2D by default clears the forces at the end
// of a step. The links hold borrowed pointers to live bodies and joints beside their copies, which
// world_ owns.
#define private public
// Opens m_force, m_torque, m_targetA and m_localAnchorB, which are touched directly below. The
// standard headers come first so that their include guards keep these macros out of them, and the
// macros are dropped right after Box2D so that the engine's headers are read unchanged.
#define protected public
#include <box2d/box2d.h>
#undef private
#undef protected

#include "IdealWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace benchideal {

namespace {

eng::Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<eng::Collider2D*>(f->GetUserData().pointer);
}

// One shape for a part: a capsule made of two end circles and a middle box becomes one
// rounded box; otherwise the part's heaviest solid fixture.
const b2Shape* PartShape(b2Body* b, b2PolygonShape& capsule) {
  const b2CircleShape* circles[2] = {nullptr, nullptr};
  const b2PolygonShape* box = nullptr;
  int solid = 0, nc = 0;
  b2Fixture* best = nullptr;
  // Below any real mass, so that fixtures of zero density still yield a shape; on equal masses the
  // first in the list stays.
  float bestMass = -1;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    ++solid;
    if (f->GetType() == b2Shape::e_circle && nc < 2) circles[nc++] = static_cast<const b2CircleShape*>(f->GetShape());
    if (f->GetType() == b2Shape::e_polygon) box = static_cast<const b2PolygonShape*>(f->GetShape());
    b2MassData md;
    f->GetMassData(&md);
    if (md.mass > bestMass) {
      bestMass = md.mass;
      best = f;
    }
  }
  if (solid == 3 && nc == 2 && box && circles[0]->m_radius == circles[1]->m_radius) {
    b2Vec2 a = circles[0]->m_p, c = circles[1]->m_p, mid = 0.5f * (a + c), d = c - a;
    // The box runs from centre to centre, almost flat, and the radius rounds it out. Circles of
    // radius 0.5 at (0, -1) and (0, 1) give d = (0, 2): a half length of 1, turned by a quarter
    // circle, so the shape is 3 long and about 1 thick.
    capsule.SetAsBox(0.5f * d.Length(), b2_polygonRadius, mid, std::atan2(d.y, d.x));
    capsule.m_radius = circles[0]->m_radius;
    return &capsule;
  }
  return best ? best->GetShape() : nullptr;
}

// Makes the same joint between the copied bodies, which must already be in the map. Null, and so
// no link, when either end is absent or the type is not handled.
b2Joint* CopyJoint(b2World& w, b2Joint* j, const std::unordered_map<b2Body*, b2Body*>& map) {
  auto ia = map.find(j->GetBodyA()), ib = map.find(j->GetBodyB());
  if (ia == map.end() || ib == map.end()) return nullptr;
  b2Body* a = ia->second;
  b2Body* b = ib->second;
  switch (j->GetType()) {
    case e_revoluteJoint: {
      auto* s = static_cast<b2RevoluteJoint*>(j);
      b2RevoluteJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.localAnchorA = s->GetLocalAnchorA();
      d.localAnchorB = s->GetLocalAnchorB();
      // Kept from the live joint so that the limits count from the same zero, whatever the pose at
      // the moment of copying.
      d.referenceAngle = s->GetReferenceAngle();
      d.enableLimit = s->IsLimitEnabled();
      d.lowerAngle = s->GetLowerLimit();
      d.upperAngle = s->GetUpperLimit();
      d.enableMotor = s->IsMotorEnabled();
      d.motorSpeed = s->GetMotorSpeed();
      d.maxMotorTorque = s->GetMaxMotorTorque();
      d.collideConnected = s->GetCollideConnected();
      return w.CreateJoint(&d);
    }
    case e_distanceJoint: {
      auto* s = static_cast<b2DistanceJoint*>(j);
      b2DistanceJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.localAnchorA = s->GetLocalAnchorA();
      d.localAnchorB = s->GetLocalAnchorB();
      d.length = s->GetLength();
      d.minLength = s->GetMinLength();
      d.maxLength = s->GetMaxLength();
      d.stiffness = s->GetStiffness();
      d.damping = s->GetDamping();
      d.collideConnected = s->GetCollideConnected();
      return w.CreateJoint(&d);
    }
    case e_weldJoint: {
      auto* s = static_cast<b2WeldJoint*>(j);
      b2WeldJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.localAnchorA = s->GetLocalAnchorA();
      d.localAnchorB = s->GetLocalAnchorB();
      d.referenceAngle = s->GetReferenceAngle();
      d.stiffness = s->GetStiffness();
      d.damping = s->GetDamping();
      d.collideConnected = s->GetCollideConnected();
      return w.CreateJoint(&d);
    }
    case e_mouseJoint: {
      auto* s = static_cast<b2MouseJoint*>(j);
      b2MouseJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.target = s->GetTarget();
      d.maxForce = s->GetMaxForce();
      d.stiffness = s->GetStiffness();
      d.damping = s->GetDamping();
      b2Joint* n = w.CreateJoint(&d);
      // The def sets the anchor from the target; keep the live one.
      static_cast<b2MouseJoint*>(n)->m_localAnchorB = s->m_localAnchorB;
      return n;
    }
    case e_wheelJoint: {
      auto* s = static_cast<b2WheelJoint*>(j);
      b2WheelJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.localAnchorA = s->GetLocalAnchorA();
      d.localAnchorB = s->GetLocalAnchorB();
      d.localAxisA = s->GetLocalAxisA();
      d.enableLimit = s->IsLimitEnabled();
      d.lowerTranslation = s->GetLowerLimit();
      d.upperTranslation = s->GetUpperLimit();
      d.enableMotor = s->IsMotorEnabled();
      d.motorSpeed = s->GetMotorSpeed();
      d.maxMotorTorque = s->GetMaxMotorTorque();
      d.stiffness = s->GetStiffness();
      d.damping = s->GetDamping();
      d.collideConnected = s->GetCollideConnected();
      return w.CreateJoint(&d);
    }
    default:
      return nullptr;  // none of these in a match
  }
}

}  // namespace

// The copy still stands when the joint count is the same and both body lists agree in order,
// identity, type and enabled state, and for non-static bodies in their first fixture.
bool IdealWorld::Matches(b2World& live) const {
  if (!world_ || live.GetJointCount() != liveJoints_) return false;
  size_t i = 0;
  for (b2Body* b = live.GetBodyList(); b; b = b->GetNext(), ++i)
    if (i >= bodies_.size() || bodies_[i].live != b || (b->GetType() != b2_staticBody && bodies_[i].liveFirst != b->GetFixtureList()) ||
        bodies_[i].ideal->GetType() != b->GetType() || bodies_[i].ideal->IsEnabled() != b->IsEnabled())
      return false;
  // Catches a live list that has become shorter: with three links and two live bodies the loop
  // ends at i = 2.
  return i == bodies_.size();
}

// The links go first, as they point into the old world that the assignment to world_ destroys.
// Bodies come before joints, since CopyJoint looks its ends up in the map.
void IdealWorld::Build(b2World& live) {
  ++rebuilds_;
  bodies_.clear();
  joints_.clear();
  world_ = std::make_unique<b2World>(live.GetGravity());
  b2World& w = *world_;
  w.SetAllowSleeping(live.GetAllowSleeping());
  w.SetWarmStarting(live.GetWarmStarting());
  w.SetContinuousPhysics(live.GetContinuousPhysics());
  w.SetSubStepping(live.GetSubStepping());

  // The layer matrix as filter bits over the layers in play (16 at most in a match).
  eng::PhysicsWorld& pw = eng::PhysicsWorld::Get();
  // Filter bit of each layer number, -1 while it has none, handed out in the order met: colliders
  // on layers 8, 3 and 8 give layer 8 bit 0 and layer 3 bit 1.
  int bitOf[32];
  for (int& v : bitOf) v = -1;
  std::vector<int> layers;
  for (b2Body* b = live.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (eng::Collider2D* c = ColliderOf(f)) {
        int l = c->gameObject()->layer() & 31;
        if (bitOf[l] < 0 && layers.size() < 16) {
          bitOf[l] = static_cast<int>(layers.size());
          layers.push_back(l);
        }
      }
  // Box2D lets two fixtures touch only if each one's mask holds the other's category. With bits 0
  // and 1 as above, a layer 8 that collides with layer 3 alone gets category 1 and mask 2.
  auto filterOf = [&](int layer) {
    b2Filter fl;
    int bit = bitOf[layer & 31];
    fl.categoryBits = static_cast<uint16>(bit >= 0 ? 1u << bit : 0x8000u);
    uint16 mask = 0;
    for (size_t k = 0; k < layers.size(); ++k)
      if (pw.LayersCollide(layer, layers[k])) mask = static_cast<uint16>(mask | (1u << k));
    fl.maskBits = mask;
    return fl;
  };

  std::unordered_map<b2Body*, b2Body*> map;
  proxies_ = 0;
  for (b2Body* b = live.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef d;
    d.type = b->GetType();
    d.position = b->GetPosition();
    d.angle = b->GetAngle();
    d.linearVelocity = b->GetLinearVelocity();
    d.angularVelocity = b->GetAngularVelocity();
    d.linearDamping = b->GetLinearDamping();
    d.angularDamping = b->GetAngularDamping();
    d.allowSleep = b->IsSleepingAllowed();
    d.awake = b->IsAwake();
    d.fixedRotation = b->IsFixedRotation();
    d.bullet = b->IsBullet();
    d.enabled = b->IsEnabled();
    d.gravityScale = b->GetGravityScale();
    b2Body* n = w.CreateBody(&d);
    map[b] = n;
    bodies_.push_back({b, b->GetFixtureList(), n});
    auto add = [&](const b2Shape* s, b2Fixture* like) {
      b2FixtureDef fd;
      fd.shape = s;
      fd.density = like->GetDensity();
      fd.friction = like->GetFriction();
      fd.restitution = like->GetRestitution();
      eng::Collider2D* c = ColliderOf(like);
      fd.filter = filterOf(c ? c->gameObject()->layer() : 0);
      n->CreateFixture(&fd);
      ++proxies_;
    };
    if (b->GetType() == b2_staticBody) {
      // The arena's parts are its static fixtures, as they are.
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) add(f->GetShape(), f);
    } else {
      // Has to live until add has run, because s may point at it; CreateFixture clones the shape.
      b2PolygonShape capsule;
      const b2Shape* s = PartShape(b, capsule);
      b2Fixture* like = nullptr;
      for (b2Fixture* f = b->GetFixtureList(); f && !like; f = f->GetNext())
        if (!f->IsSensor()) like = f;
      if (s && like) add(s, like);
      // CreateFixture has just worked out a mass from the single shape; the live body's mass,
      // centre and inertia replace it, so this must come last.
      b2MassData md;
      b->GetMassData(&md);
      n->SetMassData(&md);
    }
  }
  for (b2Joint* j = live.GetJointList(); j; j = j->GetNext())
    if (b2Joint* n = CopyJoint(w, j, map)) joints_.push_back({j, n});
  // The live count, not the number of links: a joint that CopyJoint passed over would otherwise
  // force a rebuild on every Sync.
  liveJoints_ = live.GetJointCount();
}

void IdealWorld::Sync(b2World& live) {
  if (!Matches(live)) Build(live);
  for (JointLink& l : joints_) {
    if (l.live->GetType() == e_revoluteJoint) {
      auto* s = static_cast<b2RevoluteJoint*>(l.live);
      auto* d = static_cast<b2RevoluteJoint*>(l.ideal);
      d->EnableMotor(s->IsMotorEnabled());
      d->SetMotorSpeed(s->GetMotorSpeed());
      d->SetMaxMotorTorque(s->GetMaxMotorTorque());
      d->EnableLimit(s->IsLimitEnabled());
      d->SetLimits(s->GetLowerLimit(), s->GetUpperLimit());
    } else if (l.live->GetType() == e_mouseJoint) {
      auto* s = static_cast<b2MouseJoint*>(l.live);
      auto* d = static_cast<b2MouseJoint*>(l.ideal);
      // Written to the field because SetTarget also wakes the body.
      d->m_targetA = s->m_targetA;
      d->SetMaxForce(s->GetMaxForce());
    }
  }
  for (BodyLink& l : bodies_) {
    b2Body* s = l.live;
    b2Body* d = l.ideal;
    if (s->GetType() == b2_staticBody) continue;
    if (!(s->GetPosition() == d->GetPosition()) || s->GetAngle() != d->GetAngle())
      d->SetTransform(s->GetPosition(), s->GetAngle());
    // Joint motors may have woken it; a sleeping body has no motion to copy.
    if (d->IsAwake() != s->IsAwake()) d->SetAwake(s->IsAwake());
    // After SetAwake, since putting a body to sleep zeroes its velocities and forces.
    d->SetLinearVelocity(s->GetLinearVelocity());
    d->SetAngularVelocity(s->GetAngularVelocity());
    // Assigned rather than applied, as ApplyForce would add to what the copy already holds.
    d->m_force = s->m_force;
    d->m_torque = s->m_torque;
  }
}

// world_ is null until the first Sync, which therefore has to come first.
void IdealWorld::Step(float dt, int velocityIterations, int positionIterations) {
  world_->Step(dt, velocityIterations, positionIterations);
}

}  // namespace benchideal
