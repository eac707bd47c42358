// A capsule is one rounded polygon; its mass, point test and ray cast must be those of the
// two end circles and the middle box it stands for.
#include <cmath>

#include "engine/physics/CapsuleShape.h"
#include "physics_fixture.h"

namespace physics_test {

namespace {

struct CapsuleCase {
  const char* name;
  b2Vec2 center;
  float angle;  // of the axis
  float half;
  float radius;
};

const CapsuleCase kCapsules[] = {
    {"vertical", {0, 0}, b2_pi / 2, 0.75f, 0.25f},
    {"horizontal off centre", {1.5f, -0.4f}, 0, 0.3f, 0.1f},
    {"tilted", {-0.2f, 0.7f}, 0.6f, 1.1f, 0.35f},
    {"short and fat", {0.05f, 0}, -2.3f, 0.02f, 0.6f},
};

// The three parts as the old builder made them: end circles and a box across the diameter.
struct ThreeParts {
  b2CircleShape a, b;
  b2PolygonShape box;
  explicit ThreeParts(const CapsuleCase& k) {
    b2Vec2 d(std::cos(k.angle), std::sin(k.angle)), perp(-d.y, d.x), c = k.center;
    a.m_radius = b.m_radius = k.radius;
    a.m_p = c + k.half * d;
    b.m_p = c - k.half * d;
    b2Vec2 v[4] = {c - k.half * d - k.radius * perp, c + k.half * d - k.radius * perp,
                   c + k.half * d + k.radius * perp, c - k.half * d + k.radius * perp};
    box.Set(v, 4);
  }
  const b2Shape* parts[3] = {&box, &b, &a};
};

eng::CapsuleShape Make(const CapsuleCase& k) {
  return eng::CapsuleShape(k.center, b2Vec2(std::cos(k.angle), std::sin(k.angle)), k.half, k.radius);
}

}  // namespace

TEST(CapsuleShape, MassAndInertiaOfThreeParts) {
  for (const CapsuleCase& k : kCapsules) {
    SCOPED_TRACE(k.name);
    ThreeParts ref(k);
    float mass = 0, inertia = 0;
    b2Vec2 moment(0, 0);
    for (const b2Shape* s : ref.parts) {
      b2MassData md;
      s->ComputeMass(&md, 2.5f);
      mass += md.mass;
      moment += md.mass * md.center;
      inertia += md.I;
    }
    b2MassData md;
    Make(k).ComputeMass(&md, 2.5f);
    EXPECT_FLOAT_EQ(md.mass, mass);
    EXPECT_NEAR(md.center.x, moment.x / mass, 1e-6f);
    EXPECT_NEAR(md.center.y, moment.y / mass, 1e-6f);
    EXPECT_FLOAT_EQ(md.I, inertia);
  }
}

TEST(CapsuleShape, PointTestsAndRayCastsOfThreeParts) {
  b2Transform xf(b2Vec2(0.3f, -1.2f), b2Rot(0.4f));
  for (const CapsuleCase& k : kCapsules) {
    SCOPED_TRACE(k.name);
    ThreeParts ref(k);
    eng::CapsuleShape cap = Make(k);
    int inside = 0;
    for (float x = -3; x <= 3; x += 0.05f)
      for (float y = -4; y <= 2; y += 0.05f) {
        b2Vec2 p(x, y);
        bool want = false;
        for (const b2Shape* s : ref.parts) want = want || s->TestPoint(xf, p);
        ASSERT_EQ(cap.TestPoint(xf, p), want) << x << "," << y;
        inside += want ? 1 : 0;
      }
    EXPECT_GT(inside, 10);
    // Rays from a ring around the capsule towards points near it, some missing it.
    int hits = 0;
    for (int i = 0; i < 72; ++i) {
      float a = static_cast<float>(i) * (2 * b2_pi / 72);
      b2RayCastInput in;
      in.p1 = b2Mul(xf, k.center) + 4.f * b2Vec2(std::cos(a), std::sin(a));
      in.p2 = b2Mul(xf, k.center) + b2Vec2(0.13f * static_cast<float>(i % 9) - 0.5f, 0.07f * static_cast<float>(i % 5));
      in.maxFraction = i % 4 == 0 ? 0.6f : 1.f;
      b2RayCastOutput want{}, got{};
      bool wantHit = false;
      for (const b2Shape* s : ref.parts) {
        b2RayCastOutput o;
        if (s->RayCast(&o, in, xf, 0) && (!wantHit || o.fraction < want.fraction)) {
          want = o;
          wantHit = true;
        }
      }
      ASSERT_EQ(cap.RayCast(&got, in, xf, 0), wantHit) << i;
      if (!wantHit) continue;
      ++hits;
      EXPECT_FLOAT_EQ(got.fraction, want.fraction);
      EXPECT_FLOAT_EQ(got.normal.x, want.normal.x);
      EXPECT_FLOAT_EQ(got.normal.y, want.normal.y);
    }
    EXPECT_GT(hits, 20);
  }
}

TEST(CapsuleShape, PartsBoxIsBox2DsOwnBuildBitForBit) {
  // The box is built without Box2D's hull search: its corners' order and normals must still be
  // Set's to the bit, or ray casts at corners and edges would tell a different story.
  for (const CapsuleCase& k : kCapsules)
    for (int i = 0; i <= 48; ++i) {
      SCOPED_TRACE(k.name);
      float angle = k.angle + static_cast<float>(i) * (b2_pi / 24);
      b2Vec2 d = i % 12 == 0 ? b2Vec2(i % 24 == 0 ? 1.f : -1.f, 0) : b2Vec2(std::cos(angle), std::sin(angle));
      if (i == 6) d.Set(0, 1);
      if (i == 18) d.Set(0, -1);
      eng::CapsuleShape cap(k.center, d, k.half, k.radius);
      b2CircleShape a, b;
      b2PolygonShape got;
      cap.Parts(a, b, got);
      b2Vec2 perp(-d.y, d.x), c = k.center;
      b2Vec2 v[4] = {c - k.half * d - k.radius * perp, c + k.half * d - k.radius * perp,
                     c + k.half * d + k.radius * perp, c - k.half * d + k.radius * perp};
      b2PolygonShape want;
      want.Set(v, 4);
      ASSERT_EQ(got.m_count, want.m_count) << i;
      for (int j = 0; j < want.m_count; ++j) {
        EXPECT_EQ(got.m_vertices[j].x, want.m_vertices[j].x) << i << " vertex " << j;
        EXPECT_EQ(got.m_vertices[j].y, want.m_vertices[j].y) << i << " vertex " << j;
        EXPECT_EQ(got.m_normals[j].x, want.m_normals[j].x) << i << " normal " << j;
        EXPECT_EQ(got.m_normals[j].y, want.m_normals[j].y) << i << " normal " << j;
      }
    }
}

TEST(CapsuleShape, BoundsHoldTheRoundedShape) {
  b2Transform xf(b2Vec2(2, 1), b2Rot(-1.1f));
  for (const CapsuleCase& k : kCapsules) {
    SCOPED_TRACE(k.name);
    eng::CapsuleShape cap = Make(k);
    b2AABB box;
    cap.ComputeAABB(&box, xf, 0);
    // Every point of the collision shape (core box rounded by the radius) lies in the box.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 32; ++j) {
        float a = static_cast<float>(j) * (2 * b2_pi / 32);
        b2Vec2 p = b2Mul(xf, cap.m_vertices[i] + cap.m_radius * b2Vec2(std::cos(a), std::sin(a)));
        EXPECT_LE(box.lowerBound.x, p.x + 1e-5f);
        EXPECT_LE(box.lowerBound.y, p.y + 1e-5f);
        EXPECT_GE(box.upperBound.x, p.x - 1e-5f);
        EXPECT_GE(box.upperBound.y, p.y - 1e-5f);
      }
  }
}

TEST_F(PhysicsTest, CapsuleIsOneFixtureWithTheOldMassAndQueries) {
  Floor();
  GameObject* go = Object("Cap", {0, 3});
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetUseAutoMass(true);
  auto* cap = go->AddComponent<CapsuleCollider2D>();
  cap->SetSize({0.5f, 2});
  cap->SetDensity(3);
  Step();
  ASSERT_EQ(cap->fixtures().size(), 1u);
  // Circles of radius 0.25 at +-0.75 and a 1.5 x 0.5 box between them.
  const float r = 0.25f, half = 0.75f;
  float mass = 3 * (2 * b2_pi * r * r + 2 * half * 2 * r);
  EXPECT_NEAR(rb->mass(), mass, 1e-4f);
  float circleI = 3 * b2_pi * r * r * (0.5f * r * r + half * half);
  float boxI = 3 * (2 * half * 2 * r) * ((2 * half) * (2 * half) + (2 * r) * (2 * r)) / 12.f;
  EXPECT_NEAR(rb->inertia(), 2 * circleI + boxI, 1e-4f);
  Vec2 p = go->transform()->position().xy();
  EXPECT_TRUE(cap->OverlapPoint(p + Vec2{0, 0.95f}));
  EXPECT_FALSE(cap->OverlapPoint(p + Vec2{0.22f, 0.95f}));
  RaycastHit2D hit = Physics2D::Raycast(p + Vec2{0, 5}, {0, -1}, 10);
  ASSERT_EQ(hit.collider, cap);
  EXPECT_NEAR(hit.distance, 5 - 1.f, 1e-4f);
  // A capsule lying down rests on its side.
  go->transform()->SetEulerZ(90);
  Step(150);
  EXPECT_NEAR(go->transform()->position().y, r + b2_polygonRadius, 0.02f);
}

}  // namespace physics_test
