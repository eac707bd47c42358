// The shape colliders: each emits its outline in local space; the builder does the rest.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ColliderBuilder.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

namespace {
bool Finite(const Component* c, Vec2 v, const char* what) {
  if (IsFinite(v)) return true;
  Log::Error(c->gameObject()->name, ": collider ", what, " is not finite, ignored");
  return false;
}
// Stops at the first bad point, so a bad list logs once and is rejected whole.
bool Finite(const Component* c, const std::vector<Vec2>& pts) {
  for (Vec2 p : pts)
    if (!Finite(c, p, "point")) return false;
  return true;
}
}  // namespace

void BoxCollider2D::SetSize(Vec2 s) {
  if (!Finite(this, s, "size")) return;
  // Reached only with a finite value; a refused size leaves the old one and the built shape
  // untouched.
  size_ = s;
  MarkShapeDirty();
}
void BoxCollider2D::SetEdgeRadius(float r) {
  // The radius travels as the x of a vector so that the same check serves; the 0 always passes.
  if (!Finite(this, {r, 0}, "edge radius")) return;
  edgeRadius_ = std::max(0.f, r);
  MarkShapeDirty();
}
void BoxCollider2D::Build(ColliderBuilder& b) const {
  // Absolute halves keep the corners counter-clockwise for a negative size: (2, -4) gives h = (1,
  // 2) and the first corner o + (-1, -2).
  Vec2 h = Vec2{std::fabs(size_.x), std::fabs(size_.y)} * 0.5f;
  Vec2 o = offset();
  Vec2 pts[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
  b.AddPolygon(pts, 4, edgeRadius_);
}

void CircleCollider2D::SetRadius(float r) {
  if (!Finite(this, {r, 0}, "radius")) return;
  radius_ = std::fabs(r);
  MarkShapeDirty();
}
void CircleCollider2D::Build(ColliderBuilder& b) const { b.AddCircle(offset(), radius_); }

void CapsuleCollider2D::SetSize(Vec2 s) {
  if (!Finite(this, s, "size")) return;
  size_ = s;
  MarkShapeDirty();
}
void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  dir_ = d;
  MarkShapeDirty();
}
void CapsuleCollider2D::Build(ColliderBuilder& b) const {
  b.AddCapsule(offset(), size_, dir_ == CapsuleDirection2D::Vertical);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> pts) {
  if (!Finite(this, pts)) return;
  points_ = std::move(pts);
  MarkShapeDirty();
}
void PolygonCollider2D::Build(ColliderBuilder& b) const {
  std::vector<Vec2> p(points_);
  // Added to a copy in local space, before the transform, so the offset scales and turns with the
  // object.
  for (Vec2& q : p) q += offset();
  b.AddPolygon(p.data(), static_cast<int>(p.size()));
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> pts) {
  if (!Finite(this, pts)) return;
  points_ = std::move(pts);
  MarkShapeDirty();
}
void EdgeCollider2D::Build(ColliderBuilder& b) const {
  // An open chain: 4 points give 3 edges, and nothing joins the last to the first. Writing i + 1 <
  // size() also handles an empty list, where size() - 1 would wrap round.
  for (size_t i = 0; i + 1 < points_.size(); ++i) b.AddEdge(points_[i] + offset(), points_[i + 1] + offset());
}

}  // namespace eng
