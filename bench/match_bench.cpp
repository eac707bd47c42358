// A four-fighter sword match headless: steps per second of the whole game, and the cost of a
// step against the same bodies and joints stepped bare in Box2D.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "app/HeadlessMatch.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

using namespace game;

namespace {

HeadlessOptions SwordMatch() {
  HeadlessOptions o;
  o.types = std::array<int, 4>{1, 2, 3, 1};
  o.teams = std::array<int, 4>{0, 1, 2, 3};
  o.weapons = std::array<int, 4>{1, 1, 1, 1};  // the sword
  o.map = 0;
  o.mode = 4;
  o.seed = 11;
  o.maxSteps = 1 << 30;
  // Without health bars the blades strike and push but do not kill: the fight goes on, so
  // every measured step is a step of a four-fighter fight.
  o.healthBars = false;
  return o;
}

// The game's layer rule for the copied fixtures, which carry the original colliders.
class LayerFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    auto* ca = reinterpret_cast<eng::Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<eng::Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    eng::PhysicsWorld& w = eng::PhysicsWorld::Get();
    return w.LayersCollide(ca->gameObject()->layer(), cb->gameObject()->layer()) && !w.IsPairIgnored(ca->id(), cb->id());
  }
};

// A bare Box2D copy of the world's bodies, fixtures and joints, in their current state.
struct BareWorld {
  std::unique_ptr<b2World> world;
  LayerFilter filter;
  int bodies = 0, joints = 0, skippedJoints = 0;

  explicit BareWorld(b2World& src) {
    world = std::make_unique<b2World>(src.GetGravity());
    world->SetContactFilter(&filter);
    // The game's fighters never rest (their balance and legs drive them every step); left to
    // sleep, the bare copy would fall still and measure nothing.
    world->SetAllowSleeping(false);
    std::map<const b2Body*, b2Body*> map;
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
      b2BodyDef d;
      d.type = b->GetType();
      d.position = b->GetPosition();
      d.angle = b->GetAngle();
      d.linearVelocity = b->GetLinearVelocity();
      d.angularVelocity = b->GetAngularVelocity();
      d.linearDamping = b->GetLinearDamping();
      d.angularDamping = b->GetAngularDamping();
      d.fixedRotation = b->IsFixedRotation();
      d.bullet = b->IsBullet();
      d.enabled = b->IsEnabled();
      d.gravityScale = b->GetGravityScale();
      b2Body* c = world->CreateBody(&d);
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fd;
        fd.shape = f->GetShape();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.density = f->GetDensity();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        fd.userData.pointer = f->GetUserData().pointer;
        c->CreateFixture(&fd);
      }
      b2MassData md;
      b->GetMassData(&md);
      c->SetMassData(&md);
      map[b] = c;
      ++bodies;
    }
    for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
      b2Body* a = map[j->GetBodyA()];
      b2Body* b = map[j->GetBodyB()];
      switch (j->GetType()) {
        case e_revoluteJoint: {
          auto* r = static_cast<b2RevoluteJoint*>(j);
          b2RevoluteJointDef d;
          d.bodyA = a;
          d.bodyB = b;
          d.localAnchorA = r->GetLocalAnchorA();
          d.localAnchorB = r->GetLocalAnchorB();
          d.referenceAngle = r->GetReferenceAngle();
          d.enableLimit = r->IsLimitEnabled();
          d.lowerAngle = r->GetLowerLimit();
          d.upperAngle = r->GetUpperLimit();
          d.enableMotor = r->IsMotorEnabled();
          d.motorSpeed = r->GetMotorSpeed();
          d.maxMotorTorque = r->GetMaxMotorTorque();
          d.collideConnected = r->GetCollideConnected();
          world->CreateJoint(&d);
          break;
        }
        case e_weldJoint: {
          auto* w = static_cast<b2WeldJoint*>(j);
          b2WeldJointDef d;
          d.bodyA = a;
          d.bodyB = b;
          d.localAnchorA = w->GetLocalAnchorA();
          d.localAnchorB = w->GetLocalAnchorB();
          d.referenceAngle = w->GetReferenceAngle();
          d.stiffness = w->GetStiffness();
          d.damping = w->GetDamping();
          world->CreateJoint(&d);
          break;
        }
        case e_distanceJoint: {
          auto* dj = static_cast<b2DistanceJoint*>(j);
          b2DistanceJointDef d;
          d.bodyA = a;
          d.bodyB = b;
          d.localAnchorA = dj->GetLocalAnchorA();
          d.localAnchorB = dj->GetLocalAnchorB();
          d.length = dj->GetLength();
          d.minLength = dj->GetMinLength();
          d.maxLength = dj->GetMaxLength();
          d.stiffness = dj->GetStiffness();
          d.damping = dj->GetDamping();
          world->CreateJoint(&d);
          break;
        }
        case e_prismaticJoint: {
          auto* p = static_cast<b2PrismaticJoint*>(j);
          b2PrismaticJointDef d;
          d.bodyA = a;
          d.bodyB = b;
          d.localAnchorA = p->GetLocalAnchorA();
          d.localAnchorB = p->GetLocalAnchorB();
          d.localAxisA = p->GetLocalAxisA();
          d.referenceAngle = p->GetReferenceAngle();
          d.enableLimit = p->IsLimitEnabled();
          d.lowerTranslation = p->GetLowerLimit();
          d.upperTranslation = p->GetUpperLimit();
          world->CreateJoint(&d);
          break;
        }
        default:
          ++skippedJoints;
          continue;
      }
      ++joints;
    }
  }
};

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Warms a match up into the fight, so both measures see a world in play.
std::unique_ptr<HeadlessMatch> WarmMatch(int warmSteps) {
  auto m = std::make_unique<HeadlessMatch>(SwordMatch());
  for (int i = 0; i < warmSteps; ++i) m->Step();
  return m;
}

void BM_MatchStep(benchmark::State& state) {
  auto m = WarmMatch(200);
  for (auto _ : state) {
    if (!m->Step()) {
      state.PauseTiming();
      m.reset();
      m = WarmMatch(200);
      state.ResumeTiming();
    }
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchStep)->Unit(benchmark::kMicrosecond);

void BM_BareBox2DStep(benchmark::State& state) {
  auto m = WarmMatch(200);
  BareWorld bare(eng::PhysicsWorld::Get().world());
  eng::PhysicsWorld& w = eng::PhysicsWorld::Get();
  for (auto _ : state) bare.world->Step(0.02f, w.velocityIterations, w.positionIterations);
  state.counters["bodies"] = bare.bodies;
  state.counters["joints"] = bare.joints;
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

// Both in one run, over the same stretch of the same match, and the ratio.
void BM_MatchAgainstBare(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  const int kSteps = 2000;
  double gameUs = 0, bareUs = 0;
  int bodies = 0, joints = 0, skipped = 0;
  for (auto _ : state) {
    auto m = WarmMatch(200);
    BareWorld bare(eng::PhysicsWorld::Get().world());
    eng::PhysicsWorld& w = eng::PhysicsWorld::Get();
    bodies = bare.bodies;
    joints = bare.joints;
    skipped = bare.skippedJoints;
    auto t0 = clock::now();
    int done = 0;
    while (done < kSteps && m->Step()) ++done;
    auto t1 = clock::now();
    for (int i = 0; i < done; ++i) bare.world->Step(0.02f, w.velocityIterations, w.positionIterations);
    auto t2 = clock::now();
    gameUs = std::chrono::duration<double, std::micro>(t1 - t0).count() / std::max(done, 1);
    bareUs = std::chrono::duration<double, std::micro>(t2 - t1).count() / std::max(done, 1);
  }
  state.counters["game_us_per_step"] = gameUs;
  state.counters["bare_us_per_step"] = bareUs;
  state.counters["ratio"] = bareUs > 0 ? gameUs / bareUs : 0;
  state.counters["game_steps_per_s"] = gameUs > 0 ? 1e6 / gameUs : 0;
  state.counters["bodies"] = bodies;
  state.counters["joints"] = joints;
  state.counters["joints_not_copied"] = skipped;
  state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
}
BENCHMARK(BM_MatchAgainstBare)->Iterations(3)->Unit(benchmark::kMillisecond);

// Peak memory of one whole headless match (resident set, kilobytes).
void BM_HeadlessMatchPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessOptions o = SwordMatch();
    o.healthBars = true;
    o.maxSteps = 15000;
    MatchResult r = RunHeadlessMatch(o);
    benchmark::DoNotOptimize(r.steps);
  }
  state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
}
BENCHMARK(BM_HeadlessMatchPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
