/*
 * Answers ray and overlap queries against the physics world and forwards gravity and
 * collision-ignore settings to it. Public calls check their input, refuse to run while the world
 * is locked, then use the broadphase for candidates and the real shapes for the decision. Passes
 * applies the same layer, trigger and destroyed filter to all queries. Results hold each collider
 * once, rays ordered by distance and overlaps by id, and the single-result forms take the first.
 * The queries share scratch lists, so a second query must not start while one is still reading
 * them.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace eng::Physics2D {

namespace {
// Lets callers pass an infinite distance: it is cut to 100000, which keeps the ray's end point
// finite.
constexpr float kMaxRay = 1e5f;

bool Passes(const Collider2D* c, uint32_t mask, bool triggers) {
  if (!c || c->destroyed()) return false;
  if (c->isTrigger() && !triggers) return false;
  return (LayerBit(c->gameObject()->layer()) & mask) != 0;
}

// Scratch lists kept across queries, so a query allocates nothing once they have grown.
// Queries never nest: their callbacks run no game code.
std::vector<b2Fixture*> g_found;
std::vector<Collider2D*> g_inside;
std::vector<RaycastHit2D> g_hits;

struct AabbQuery : b2QueryCallback {
  std::vector<b2Fixture*>& found = g_found;
  // Clearing on construction empties the shared list, so two live AabbQuery objects would destroy
  // each other's results.
  AabbQuery() { found.clear(); }
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

struct RayQuery : b2RayCastCallback {
  uint32_t mask;
  bool triggers;
  bool all;
  std::vector<RaycastHit2D>& hits = g_hits;
  RayQuery() { hits.clear(); }
  // The return value steers Box2D: -1 skips the fixture, 1 keeps the ray at full length so that
  // farther hits still arrive, and the hit's own fraction clips the ray there so that only nearer
  // ones can follow.
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!Passes(c, mask, triggers)) return -1;  // ignore and go on
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.point = FromB2(p);
    h.normal = FromB2(n);
    h.fraction = fraction;
    hits.push_back(h);
    return all ? 1.f : fraction;
  }
};

// b2World::RayCast with the query's filter ahead of the shape test: a fixture the filter drops
// is only skipped, so the hits are the same, but its shape is never tested.
struct FilteredRay {
  const b2BroadPhase* broadPhase;
  RayQuery* query;
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
    b2Fixture* f = proxy->fixture;
    if (!Passes(ColliderOf(f), query->mask, query->triggers)) return -1;
    b2RayCastOutput out;
    // A miss hands back the current limit, leaving the ray as long as it was.
    if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
    float fraction = out.fraction;
    // Interpolates along the ray: from (0,0) to (10,0), fraction 0.3 gives (3,0).
    b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    return query->ReportFixture(f, point, out.normal, fraction);
  }
};

void WorldRayCast(const b2World& world, RayQuery& q, const b2Vec2& p1, const b2Vec2& p2) {
  const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
  FilteredRay ray{&bp, &q};
  b2RayCastInput input;
  input.maxFraction = 1.0f;
  input.p1 = p1;
  input.p2 = p2;
  bp.RayCast(&ray, input);
}

// The world is locked while it steps and runs its callbacks, so a query made there is logged and
// yields nothing.
bool Usable(PhysicsWorld& w, const char* what) {
  if (w.locked()) {
    Log::Error("Physics2D.", what, " inside a physics callback, ignored");
    return false;
  }
  return true;
}

// Colliders whose shapes contain the point, sorted by id, one each.
void CollidersAtPoint(PhysicsWorld& w, Vec2 p, uint32_t mask, bool triggers, std::vector<Collider2D*>& out) {
  AabbQuery q;
  b2AABB box;
  // The tiny box only gathers candidates; TestPoint decides. Box2D's edge and chain shapes contain
  // no points, so they are not found this way.
  box.lowerBound = ToB2(p) - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = ToB2(p) + b2Vec2(1e-4f, 1e-4f);
  w.world().QueryAABB(&q, box);
  for (b2Fixture* f : q.found) {
    Collider2D* c = ColliderOf(f);
    if (Passes(c, mask, triggers) && f->TestPoint(ToB2(p))) out.push_back(c);
  }
  // std::unique drops only neighbouring duplicates, so the sort must come first. It also makes the
  // order independent of the broadphase: the lowest id leads.
  std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->id() < b->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void CollidersOverlapping(PhysicsWorld& w, const b2Shape& shape, uint32_t mask, bool triggers,
                          std::vector<Collider2D*>& out) {
  AabbQuery q;
  // The query shape is already given in world coordinates, hence the identity transform. Only its
  // child 0 is used, which suits circles and polygons.
  b2Transform id;
  id.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, id, 0);
  w.world().QueryAABB(&q, box);
  for (b2Fixture* f : q.found) {
    Collider2D* c = ColliderOf(f);
    if (!Passes(c, mask, triggers)) continue;
    const b2Shape* s = f->GetShape();
    for (int i = 0; i < s->GetChildCount(); ++i)
      if (b2TestOverlap(&shape, 0, s, i, id, f->GetBody()->GetTransform())) {
        out.push_back(c);
        // One touching child is enough to count the fixture.
        break;
      }
  }
  std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->id() < b->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Gathers hits in two stages: colliders that contain the origin, then those the ray enters.
// Without `all` it stops at the first hit. `out` is emptied first, so rejected input leaves no
// stale results.
void Cast(Vec2 origin, Vec2 dir, float distance, uint32_t mask, bool triggers, bool all,
          std::vector<RaycastHit2D>& out) {
  out.clear();
  if (!IsFinite(origin) || !IsFinite(dir) || std::isnan(distance)) {
    Log::Error("Physics2D.Raycast: input is not finite, ignored");
    return;
  }
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!Usable(w, "Raycast")) return;
  Vec2 d = dir.normalized();
  // A zero direction or negative distance hits nothing, not even a collider around the origin.
  if (d == Vec2{} || distance < 0) return;
  float len = std::min(distance, kMaxRay);
  // Box2D ignores shapes that contain the start; those are hit at distance 0.
  std::vector<Collider2D*>& inside = g_inside;
  inside.clear();
  CollidersAtPoint(w, origin, mask, triggers, inside);
  for (Collider2D* c : inside) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.point = origin;
    // There is no surface point to take a normal from, so the hit faces back along the ray.
    h.normal = -d;
    out.push_back(h);
    if (!all) return;
  }
  // Box2D cannot cast a ray of zero length; with distance 0 the origin test above is the whole
  // answer.
  if (len <= 0) return;
  RayQuery q;
  q.mask = mask;
  q.triggers = triggers;
  q.all = all;
  WorldRayCast(w.world(), q, ToB2(origin), ToB2(origin + d * len));
  // Fractions are relative to the capped length: 0.25 of a 20-unit ray is 5 units.
  for (RaycastHit2D& h : q.hits) h.distance = h.fraction * len;
  // Box2D reports hits in no useful order. Even when the ray is clipped at each hit, farther ones
  // found earlier remain in the list, so the nearest must be sorted to the front. Equal distances
  // fall back to the id.
  std::sort(q.hits.begin(), q.hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id() < b.collider->id();
  });
  for (const RaycastHit2D& h : q.hits) {
    // One hit per collider (several fixtures may make one).
    bool seen = false;
    // `out` may already hold colliders around the origin, so those are not reported again at a
    // farther surface. Since hits come sorted, the one kept per collider is its nearest.
    for (const RaycastHit2D& o : out) seen = seen || o.collider == h.collider;
    if (seen) continue;
    out.push_back(h);
    if (!all) break;
  }
  return;
}
}  // namespace

Vec2 gravity() { return PhysicsWorld::Get().gravity(); }
void SetGravity(Vec2 g) { PhysicsWorld::Get().SetGravity(g); }

// The world stores whether layers collide, the opposite of `ignore`, hence the negation here and
// in the getter.
void IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().SetLayerCollision(a, b, !ignore); }
bool GetIgnoreLayerCollision(int a, int b) {
  // Layers outside 0 to 31 count as ignored, in line with the empty mask that
  // GetLayerCollisionMask returns for them.
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return !PhysicsWorld::Get().LayersCollide(a, b);
}
uint32_t GetLayerCollisionMask(int layer) {
  if (layer < 0 || layer > 31) return 0;
  return PhysicsWorld::Get().LayerMask(layer);
}
void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { PhysicsWorld::Get().SetIgnorePair(a, b, ignore); }
bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
  return a && b && PhysicsWorld::Get().IsPairIgnored(a->id(), b->id());
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool triggers) {
  static std::vector<RaycastHit2D> one;  // scratch: a single cast allocates nothing
  Cast(origin, direction, distance, mask, triggers, false, one);
  return one.empty() ? RaycastHit2D{} : one.front();
}
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool triggers) {
  std::vector<RaycastHit2D> all;
  Cast(origin, direction, distance, mask, triggers, true, all);
  return all;
}
RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t mask, bool triggers) {
  // From (0,0) to (3,4) this casts 5 units. Equal points leave no direction, so the result is
  // empty.
  return Raycast(start, end - start, (end - start).magnitude(), mask, triggers);
}

std::vector<Collider2D*> OverlapPointAll(Vec2 p, uint32_t mask, bool triggers) {
  std::vector<Collider2D*> out;
  if (!IsFinite(p)) {
    Log::Error("Physics2D.OverlapPoint: point is not finite, ignored");
    return out;
  }
  PhysicsWorld& w = PhysicsWorld::Get();
  if (Usable(w, "OverlapPoint")) CollidersAtPoint(w, p, mask, triggers, out);
  return out;
}
Collider2D* OverlapPoint(Vec2 p, uint32_t mask, bool triggers) {
  auto v = OverlapPointAll(p, mask, triggers);
  // The list is sorted by id, so the front is the matching collider with the lowest id, not the
  // nearest.
  return v.empty() ? nullptr : v.front();
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 c, float r, uint32_t mask, bool triggers) {
  std::vector<Collider2D*> out;
  if (!IsFinite(c) || !std::isfinite(r)) {
    Log::Error("Physics2D.OverlapCircle: input is not finite, ignored");
    return out;
  }
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!Usable(w, "OverlapCircle")) return out;
  r = std::fabs(r);
  // A negative radius counts as positive, and one too small to be a useful circle becomes a point
  // test.
  if (r < 1e-5f) {
    CollidersAtPoint(w, c, mask, triggers, out);
    return out;
  }
  b2CircleShape s;
  s.m_p = ToB2(c);
  s.m_radius = r;
  CollidersOverlapping(w, s, mask, triggers, out);
  return out;
}
Collider2D* OverlapCircle(Vec2 c, float r, uint32_t mask, bool triggers) {
  auto v = OverlapCircleAll(c, r, mask, triggers);
  return v.empty() ? nullptr : v.front();
}

std::vector<Collider2D*> OverlapBoxAll(Vec2 c, Vec2 size, float angle, uint32_t mask, bool triggers) {
  std::vector<Collider2D*> out;
  if (!IsFinite(c) || !IsFinite(size) || !std::isfinite(angle)) {
    Log::Error("Physics2D.OverlapBox: input is not finite, ignored");
    return out;
  }
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!Usable(w, "OverlapBox")) return out;
  // Box2D takes half sizes: 2 by 1 becomes 1 and 0.5. If either half is under the linear slop, no
  // proper polygon can be made and only the centre point is tested.
  float hx = 0.5f * std::fabs(size.x), hy = 0.5f * std::fabs(size.y);
  if (hx < b2_linearSlop || hy < b2_linearSlop) {
    CollidersAtPoint(w, c, mask, triggers, out);
    return out;
  }
  b2PolygonShape s;
  // Centre and rotation are built into the corners, giving the world-space shape that
  // CollidersOverlapping expects.
  s.SetAsBox(hx, hy, ToB2(c), angle * Mathf::Deg2Rad);
  CollidersOverlapping(w, s, mask, triggers, out);
  return out;
}
Collider2D* OverlapBox(Vec2 c, Vec2 size, float angle, uint32_t mask, bool triggers) {
  auto v = OverlapBoxAll(c, size, angle, mask, triggers);
  return v.empty() ? nullptr : v.front();
}

}  // namespace eng::Physics2D
