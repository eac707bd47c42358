/*
 * Stores a local pose per node and works out world poses by walking the parent chain at each call,
 * with no cached result. World rotation is the sum of the local angles and world scale the
 * per-axis product, while points pass through every level's scale, rotation and offset. World
 * setters convert into the parent's space first.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {
Vec2 rotate(Vec2 v, float deg) { return Vec2::Rotate(v, deg); }
}  // namespace

// A node's world pose depends on its ancestors, so the whole subtree gets a new version.
void Transform::Bump() {
  ++version_;
  for (Transform* c : children_) c->Bump();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPos_ = p;
  Bump();
}
void Transform::SetLocalEulerZ(float deg) {
  localRot_ = deg;
  Bump();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Bump();
}

// Root first, as the sum always ran; without the parents' whole poses.
static float worldZ(const Transform* t) {
  return t->parent() ? worldZ(t->parent()) + t->localPosition().z : t->localPosition().z;
}

Vec3 Transform::position() const {
  if (!parent_) return localPos_;
  Vec2 p = parent_->TransformPoint(localPos_.xy());
  return {p.x, p.y, worldZ(parent_) + localPos_.z};
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) {
    localPos_ = p;
  } else {
    Vec2 l = parent_->InverseTransformPoint(p.xy());
    localPos_ = {l.x, l.y, p.z - parent_->position().z};
  }
  Bump();
}

static float worldRot(const Transform* t) {
  float r = 0;
  for (; t; t = t->parent()) r += t->localEulerZ();
  return r;
}

float Transform::eulerZ() const { return Mathf::Repeat(worldRot(this), 360.f); }

void Transform::SetEulerZ(float deg) {
  // With the parent at 30 degrees in the world, asking for 90 stores 60.
  localRot_ = parent_ ? deg - worldRot(parent_) : deg;
  Bump();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  // Scale, then rotate, then offset: (1,0) with scale 2, rotation 180 and position (5,0) gives
  // (2,0), (-2,0), (3,0). InverseTransformPoint must undo these in reverse order.
  Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
  p = rotate(p, localRot_) + localPos_.xy();
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = rotate(p - localPos_.xy(), -localRot_);
  float sx = localScale_.x, sy = localScale_.y;
  // A zero scale cannot be inverted; that axis yields 0 instead of a division by zero.
  return {sx != 0 ? p.x / sx : 0.f, sy != 0 ? p.y / sy : 0.f};
}

Vec2 Transform::TransformDirection(Vec2 local) const { return rotate(local, worldRot(this)); }
Vec2 Transform::InverseTransformDirection(Vec2 world) const { return rotate(world, -worldRot(this)); }

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_ || p == this) return;
  // Parent walks end at null, so a cycle would keep them running forever.
  if (p && p->IsChildOf(this)) return;  // would make a cycle
  // The world pose must be read before detaching, while the old parent chain still stands.
  Vec3 wp = position();
  float wr = worldRot(this);
  Vec3 ws = lossyScale();
  DetachFromParent();
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (worldPositionStays) {
    Vec3 ps = p ? p->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent of 2 gives local 3; under a zero parent scale the world value
    // is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    localRot_ = p ? wr - worldRot(p) : wr;
    if (p) {
      Vec2 l = p->InverseTransformPoint(wp.xy());
      localPos_ = {l.x, l.y, wp.z - p->position().z};
    } else {
      localPos_ = wp;
    }
  }
  Bump();
  // Activity may differ under the new parent, so this waits until links and pose are final.
  if (go_) go_->RefreshHierarchyActive();
}

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->go_->name == head && !c->go_->destroyed()) {
      if (slash == std::string::npos) return c;
      // Siblings may share a name: when the rest of the path fails under one, the search goes on
      // to the next.
      if (Transform* r = c->Find(path.substr(slash + 1))) return r;
    }
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  // The walk starts at this node, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Keeps local z and, unlike the other setters, leaves the version unchanged.
void Transform::SetWorldPoseFromPhysics(Vec2 pos, float eulerZDeg) {
  if (!parent_) {
    localPos_.x = pos.x;
    localPos_.y = pos.y;
    localRot_ = eulerZDeg;
    return;
  }
  Vec2 l = parent_->InverseTransformPoint(pos);
  localPos_.x = l.x;
  localPos_.y = l.y;
  localRot_ = eulerZDeg - worldRot(parent_);
}

}  // namespace eng
