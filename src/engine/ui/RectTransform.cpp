/*
 * Computes interface rectangles from anchors, pivot and sizeDelta. Sizes are worked out on demand
 * by climbing the parents, while the position lives in the Transform. lastRef_ remembers the
 * anchor reference point that position was based on; Sync and SyncUnder move the object by however
 * far that point has shifted since. World and screen rectangles come from the four transformed
 * corners, taken through the root canvas for pixels.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpV(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

// The cast is unchecked: it relies on layoutRect() pointing at a RectTransform or null.
RectTransform* RectTransform::Of(const GameObject* go) { return static_cast<RectTransform*>(go->layoutRect()); }

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  return p ? Of(p->gameObject()) : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Canvas* RectTransform::rootCanvas() const {
  Canvas* c = canvas();
  return c ? c->rootCanvas() : nullptr;
}

Vec2 RectTransform::size() const {
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->size();
  RectTransform* p = parentRect();
  Vec2 ps = p ? p->size() : Vec2{};
  // In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -20 give 780; when the anchors meet,
  // the parent's size drops out.
  return sizeDelta + Mul(anchorMax - anchorMin, ps);
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Vec2 ps = p->size();
  Vec2 parentMin = Mul(p->pivot, ps) * -1.f;
  // Measured from the parent's pivot: with a parent 800 wide, pivot 0.5 and both anchors at 1, x
  // is -400 + 800 = 400, the right edge.
  return parentMin + Mul(ps, LerpV(anchorMin, anchorMax, pivot));
}

void RectTransform::Sync() {
  if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return;
  Vec2 ref = AnchorReference();
  // The first run only records the reference, taking the present local position as right for the
  // present parent. A parent set later would count as a shift and move the object.
  if (!synced_) {
    synced_ = true;
    lastRef_ = ref;
    return;
  }
  if (ref == lastRef_) return;
  Vec3 lp = transform()->localPosition();
  // If the reference goes from 400 to 500, a local x of 380 becomes 480 and the anchored x stays
  // -20.
  transform()->SetLocalPosition({lp.x + ref.x - lastRef_.x, lp.y + ref.y - lastRef_.y, lp.z});
  lastRef_ = ref;
}

Vec2 RectTransform::SyncUnder(const RectTransform* p, Vec2 ps, bool top) {
  if (top)
    if (Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return c->size();
  if (!p) ps = {};
  // Same formula as AnchorReference, and the return value matches size(); keep them in step.
  // Taking the parent's size as an argument spares a climb to the root for every object in the
  // walk.
  Vec2 ref = p ? Mul(p->pivot, ps) * -1.f + Mul(ps, LerpV(anchorMin, anchorMax, pivot)) : Vec2{};
  if (!synced_) {
    synced_ = true;
    lastRef_ = ref;
  } else if (!(ref == lastRef_)) {
    Vec3 lp = transform()->localPosition();
    transform()->SetLocalPosition({lp.x + ref.x - lastRef_.x, lp.y + ref.y - lastRef_.y, lp.z});
    lastRef_ = ref;
  }
  return sizeDelta + Mul(anchorMax - anchorMin, ps);
}

Vec2 RectTransform::anchoredPosition() {
  Sync();
  return transform()->localPosition().xy() - lastRef_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Sync();
  float z = transform()->localPosition().z;
  transform()->SetLocalPosition({lastRef_.x + p.x, lastRef_.y + p.y, z});
}

void RectTransform::SetStretch(Vec2 insetMin, Vec2 insetMax) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  Sync();
  sizeDelta = (insetMin + insetMax) * -1.f;
  // With insets 10 and 20 in a parent 200 wide and pivot 0.5, sizeDelta is -30 and the position 10
  // - 15 = -5, so the object spans 10 to 180.
  SetAnchoredPosition(insetMin + Mul(sizeDelta, pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 s) {
  RectTransform* p = parentRect();
  Vec2 ps = p ? p->size() : Vec2{};
  // The inverse of size(): 300 wanted under a fully stretched 800 stores -500.
  sizeDelta = s - Mul(anchorMax - anchorMin, ps);
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  Rect r = rect();
  const Transform* t = transform();
  out[0] = t->TransformPoint({r.x, r.y});
  out[1] = t->TransformPoint({r.x, r.yMax()});
  out[2] = t->TransformPoint({r.xMax(), r.yMax()});
  out[3] = t->TransformPoint({r.xMax(), r.y});
}

// A rotated rectangle gets a box larger than itself, so hit tests use local space instead.
static Rect Bounds(const Vec2 c[4]) {
  Vec2 mn = c[0], mx = c[0];
  for (int i = 1; i < 4; ++i) {
    mn = {std::min(mn.x, c[i].x), std::min(mn.y, c[i].y)};
    mx = {std::max(mx.x, c[i].x), std::max(mx.y, c[i].y)};
  }
  return RectMinMax(mn, mx);
}

Rect RectTransform::worldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  return Bounds(c);
}

Rect RectTransform::screenRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  if (Canvas* rc = rootCanvas())
    for (auto& p : c) p = rc->WorldToScreen(p);
  return Bounds(c);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  Canvas* rc = rootCanvas();
  Vec2 world = rc ? rc->ScreenToWorld(screen) : screen;
  return transform()->InverseTransformPoint(world);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec3 s = transform()->lossyScale();
  // A popup scaled to nothing is not there to be hit.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  return rect().Contains(ScreenToLocal(screen));
}

}  // namespace eng
