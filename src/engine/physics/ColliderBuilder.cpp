/*
 * Turns a local outline into Box2D shapes and attaches them to the host body. Points go from local
 * to world space through the object's transform, then into the host's frame, so the object's pose
 * relative to the body is baked into the vertices. Each Add method drops shapes that are too
 * small, and Emit is the one place here that creates a fixture and records it in the collider.
 * Small convex polygons take a short path; others are cut into triangles, giving one fixture per
 * triangle kept.
 */
#include "engine/physics/ColliderBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

namespace {
// Below these the scaled shape is degenerate and gets no fixture (Box2D would assert).
constexpr float kMinLength = 2.f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-4f;

// Positive when o, a, b turn left, zero when they lie on a line; the hull, convexity and triangle
// tests rest on this sign.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Shoelace sum, positive for counter-clockwise order: the unit square gives 1, reversed -1.
float SignedArea(const b2Vec2* v, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) a += b2Cross(v[i], v[(i + 1) % n]);
  return 0.5f * a;
}

// Convex hull, counter-clockwise, points closer than Box2D's weld distance merged. On the stack:
// a collider that grows or shrinks rebuilds its shape every step.
int Hull(const b2Vec2* in, int n, b2Vec2* out) {
  // The local arrays hold b2_maxPolygonVertices points, so a larger n must not get past here.
  if (n < 3 || n > b2_maxPolygonVertices) return 0;
  b2Vec2 p[b2_maxPolygonVertices];
  std::copy(in, in + n, p);
  std::sort(p, p + n, [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  b2Vec2 u[b2_maxPolygonVertices];
  int m = 0;
  for (int i = 0; i < n; ++i)
    if (m == 0 || b2DistanceSquared(u[m - 1], p[i]) > 0.25f * b2_linearSlop * b2_linearSlop) u[m++] = p[i];
  if (m < 3) return 0;
  b2Vec2 h[2 * b2_maxPolygonVertices];
  int k = 0;
  for (int i = 0; i < m; ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], u[i]) <= 0) --k;
    h[k++] = u[i];
  }
  // The upper chain starts on the last point of the lower one; t stops it from popping points the
  // lower chain settled.
  for (int i = m - 2, t = k + 1; i >= 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], u[i]) <= 0) --k;
    h[k++] = u[i];
  }
  // The upper chain ends on the starting point again, so the duplicate is dropped.
  --k;
  if (k < 3) return 0;
  for (int i = 0; i < k; ++i) out[i] = h[i];
  return k;
}

bool IsConvexCcw(const b2Vec2* v, int n) {
  for (int i = 0; i < n; ++i)
    if (Cross(v[i], v[(i + 1) % n], v[(i + 2) % n]) <= 0) return false;
  return true;
}

bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise outline into triangles.
void Triangulate(std::vector<b2Vec2> v, std::vector<b2Vec2>& tris) {
  int guard = 0;
  while (v.size() > 3 && guard++ < 10000) {
    int n = static_cast<int>(v.size());
    bool clipped = false;
    for (int i = 0; i < n; ++i) {
      b2Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;
      bool inside = false;
      for (int j = 0; j < n && !inside; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        inside = InTriangle(v[j], a, b, c);
      }
      if (inside) continue;
      // Each ear removes one vertex, so a simple outline of 6 points ends as 4 triangles.
      tris.insert(tris.end(), {a, b, c});
      v.erase(v.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: keep what we have
  }
  if (v.size() == 3) tris.insert(tris.end(), v.begin(), v.end());
}
}  // namespace

ColliderBuilder::ColliderBuilder(Collider2D& c, b2Body* host, const Transform& t)
    : c_(c), host_(host), t_(t), hostXf_(host->GetTransform()) {
  Vec3 s = t.lossyScale();
  absScale_ = {std::fabs(s.x), std::fabs(s.y)};
  maxScale_ = std::max(absScale_.x, absScale_.y);
}

Vec2 ColliderBuilder::ToBody(Vec2 local) const {
  Vec2 w = t_.TransformPoint(local);
  return FromB2(b2MulT(hostXf_, ToB2(w)));
}

void ColliderBuilder::Emit(const b2Shape& s) {
  b2FixtureDef fd;
  fd.shape = &s;
  // Explicit-mass bodies only take the distribution from the density.
  fd.density = c_.density_ > 0 ? c_.density_ : 1e-3f;
  fd.friction = c_.friction_;
  fd.restitution = c_.bounciness_;
  fd.isSensor = c_.trigger_;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c_);
  b2Fixture* f = host_->CreateFixture(&fd);
  c_.fixtures_.push_back(f);
  if (host_->GetType() != b2_staticBody) host_->SetAwake(true);
  WakeOverlapped(f);
}

void ColliderBuilder::AddConvexBody(const b2Vec2* v, int n, float radius) {
  b2Vec2 h[2 * b2_maxPolygonVertices];
  if (n > b2_maxPolygonVertices) return;
  int k = Hull(v, n, h);
  if (k < 3 || k > b2_maxPolygonVertices || SignedArea(h, k) < kMinArea) return;
  b2PolygonShape s;
  s.Set(h, k);
  if (radius > 0) s.m_radius = radius;
  Emit(s);
}

void ColliderBuilder::AddPolygon(const Vec2* pts, int n, float radius) {
  if (n < 3) return;
  if (n <= b2_maxPolygonVertices) {
    // Boxes and small polygons stay on the stack.
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) v[i] = ToB2(ToBody(pts[i]));
    float area = SignedArea(v, n);
    if (std::fabs(area) < kMinArea) return;
    if (area < 0) std::reverse(v, v + n);  // a mirrored scale flips the winding
    // Points in a straight line also fail this test, so a square with an extra midpoint is
    // triangulated instead.
    if (IsConvexCcw(v, n)) {
      AddConvexBody(v, n, radius);
      return;
    }
  }
  std::vector<b2Vec2> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = ToB2(ToBody(pts[i]));
  float area = SignedArea(v.data(), n);
  if (std::fabs(area) < kMinArea) return;
  if (area < 0) std::reverse(v.begin(), v.end());
  std::vector<b2Vec2> tris;
  Triangulate(v, tris);
  // AddConvexBody drops a sliver below the minimum area on its own; the other triangles still get
  // fixtures.
  for (size_t i = 0; i + 2 < tris.size(); i += 3) AddConvexBody(&tris[i], 3, radius);
}

void ColliderBuilder::AddCircle(Vec2 center, float radius) {
  float r = std::fabs(radius) * maxScale_;
  // Written as a negation so that NaN is rejected too.
  if (!(r >= kMinRadius)) return;
  b2CircleShape s;
  s.m_p = ToB2(ToBody(center));
  s.m_radius = r;
  Emit(s);
}

void ColliderBuilder::AddCapsule(Vec2 center, Vec2 size, bool vertical) {
  float w = std::fabs(size.x) * absScale_.x, h = std::fabs(size.y) * absScale_.y;
  if (w < kMinLength || h < kMinLength) return;
  float along = vertical ? h : w, across = vertical ? w : h;
  // A vertical 1 x 3 capsule at scale 1 has r = 0.5 and half = 1.5 - 0.5 = 1, so its tips lie 1.5
  // from the centre.
  float r = 0.5f * across, half = 0.5f * along - r;
  b2Vec2 c = ToB2(ToBody(center));
  // Too short for a core box; half is even negative when the long side is across. A vertical 3 x 1
  // capsule has half = 0.5 - 1.5 = -1 and becomes a circle of radius 1.5.
  if (half < kMinLength) {
    b2CircleShape s;
    s.m_p = c;
    s.m_radius = 0.5f * std::max(along, across);
    Emit(s);
    return;
  }
  Vec2 wd = t_.TransformDirection(vertical ? Vec2{0, 1} : Vec2{1, 0});
  b2Vec2 d = b2MulT(hostXf_.q, ToB2(wd));
  Emit(CapsuleShape(c, d, half, r));
}

void ColliderBuilder::AddEdge(Vec2 a, Vec2 b) {
  b2Vec2 pa = ToB2(ToBody(a)), pb = ToB2(ToBody(b));
  if (b2DistanceSquared(pa, pb) < kMinLength * kMinLength) return;
  b2EdgeShape s;
  s.SetTwoSided(pa, pb);
  Emit(s);
}

}  // namespace eng
