#include "engine/physics/CapsuleShape.h"

#include <new>

namespace eng {

namespace {
// Half thickness of the core box: with the rounding its long sides stand where the skin of the
// old middle box stood, and its ends where the end circles reached.
constexpr float kCoreHalf = b2_polygonRadius;
}  // namespace

CapsuleShape::CapsuleShape(b2Vec2 c, b2Vec2 d, float half, float r) {
  b2Vec2 perp(-d.y, d.x);
  m_count = 4;
  m_vertices[0] = c - half * d - kCoreHalf * perp;
  m_vertices[1] = c + half * d - kCoreHalf * perp;
  m_vertices[2] = c + half * d + kCoreHalf * perp;
  m_vertices[3] = c - half * d + kCoreHalf * perp;
  m_normals[0] = -perp;
  m_normals[1] = d;
  m_normals[2] = perp;
  m_normals[3] = -d;
  m_centroid = c;
  m_radius = r;
  m_vertices[6] = d;
  m_vertices[7].Set(half, 0);
}

b2Shape* CapsuleShape::Clone(b2BlockAllocator* allocator) const {
  static_assert(sizeof(CapsuleShape) == sizeof(b2PolygonShape), "Box2D frees it as a b2PolygonShape");
  void* mem = allocator->Allocate(sizeof(CapsuleShape));
  return new (mem) CapsuleShape(*this);
}

void CapsuleShape::Ends(b2CircleShape& endA, b2CircleShape& endB, b2Vec2 (&corners)[4]) const {
  b2Vec2 c = center(), d = axis(), perp(-d.y, d.x);
  float half = halfLength(), r = radius();
  endA.m_radius = r;
  endA.m_p = c + half * d;
  endB.m_radius = r;
  endB.m_p = c - half * d;
  corners[0] = c - half * d - r * perp;
  corners[1] = c + half * d - r * perp;
  corners[2] = c + half * d + r * perp;
  corners[3] = c - half * d + r * perp;
}

void CapsuleShape::Parts(b2CircleShape& endA, b2CircleShape& endB, b2PolygonShape& box) const {
  b2Vec2 v[4];
  Ends(endA, endB, v);
  // Box2D welds corners closer than half its slop; only such boxes need its general build.
  constexpr float kApart = 4 * b2_linearSlop;
  if (!(halfLength() > kApart && radius() > kApart)) {
    box.Set(v, 4);
    return;
  }
  // What Set makes of four counter-clockwise corners, without its hull search (the bots' ray
  // casts test capsules by the thousand): the same corners from the rightmost (lowest of
  // equals) and the same normals, bit for bit.
  int i0 = 0;
  for (int i = 1; i < 4; ++i)
    if (v[i].x > v[i0].x || (v[i].x == v[i0].x && v[i].y < v[i0].y)) i0 = i;
  box.m_count = 4;
  for (int i = 0; i < 4; ++i) box.m_vertices[i] = v[(i0 + i) & 3];
  for (int i = 0; i < 4; ++i) {
    box.m_normals[i] = b2Cross(box.m_vertices[(i + 1) & 3] - box.m_vertices[i], 1.0f);
    box.m_normals[i].Normalize();
  }
  box.m_centroid = center();  // read by neither the ray cast nor the point test
}

bool CapsuleShape::TestPoint(const b2Transform& xf, const b2Vec2& p) const {
  b2CircleShape a, b;
  b2PolygonShape box;
  Parts(a, b, box);
  return a.TestPoint(xf, p) || b.TestPoint(xf, p) || box.TestPoint(xf, p);
}

bool CapsuleShape::RayCast(b2RayCastOutput* out, const b2RayCastInput& in, const b2Transform& xf, int32) const {
  b2CircleShape a, b;
  b2PolygonShape box;
  Parts(a, b, box);
  const b2Shape* parts[3] = {&a, &b, &box};
  bool hit = false;
  for (const b2Shape* s : parts) {
    b2RayCastOutput o;
    if (s->RayCast(&o, in, xf, 0) && (!hit || o.fraction < out->fraction)) {
      *out = o;
      hit = true;
    }
  }
  return hit;
}

void CapsuleShape::ComputeMass(b2MassData* md, float density) const {
  b2CircleShape a, b;
  b2PolygonShape box;
  b2Vec2 corners[4];
  Ends(a, b, corners);
  box.Set(corners, 4);
  // Summed as the body summed its fixtures, newest first.
  b2MassData m[3];
  box.ComputeMass(&m[0], density);
  b.ComputeMass(&m[1], density);
  a.ComputeMass(&m[2], density);
  float mass = 0, inertia = 0;
  b2Vec2 moment(0, 0);
  for (const b2MassData& x : m) {
    mass += x.mass;
    moment += x.mass * x.center;
    inertia += x.I;
  }
  md->mass = mass;
  md->center = mass > 0 ? (1.f / mass) * moment : m_centroid;
  md->I = inertia;
}

}  // namespace eng
