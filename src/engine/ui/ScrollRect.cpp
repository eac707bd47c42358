/*
 * Moves a content rectangle inside a view by drag, glide, spring or code. Bounds and Offset
 * measure in the view's local space, while positions and velocity_ are in the space of the
 * content's parent; PixelsToLocal converts between them. A drag records its start, then places the
 * content from it on each move. Tick, run from LateUpdate, does the glide and spring after
 * release, tracks the speed during a drag, and reports movement by comparing with prevPosition_.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The pull grows ever more slowly and stays below viewSize: with a view of 100, going 100 over
  // shows about 35, and 1000 over about 85.
  return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(over);
}

// A rectangle's start and length along one axis.
struct Span {
  float min, size;
};
Span Along(const Rect& r, bool x) { return x ? Span{r.x, r.width} : Span{r.y, r.height}; }
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

Vec2 ScrollRect::ContentPosition() const {
  RectTransform* c = content.get();
  return c ? c->transform()->localPosition().xy() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec3 lp = c->transform()->localPosition();
  // A locked axis keeps its place whatever the caller passes.
  if (!horizontal) p.x = lp.x;
  if (!vertical) p.y = lp.y;
  if (std::fabs(p.x - lp.x) < 1e-4f && std::fabs(p.y - lp.y) < 1e-4f) return;
  c->transform()->SetLocalPosition({p.x, p.y, lp.z});
}

// Content units per view unit (the content's parent is usually the view itself).
float ScrollRect::PixelsToLocal() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v || !c->transform()->parent()) return 1;
  Transform* cp = c->transform()->parent();
  Vec2 a = cp->InverseTransformPoint(v->transform()->TransformPoint({0, 0}));
  Vec2 b = cp->InverseTransformPoint(v->transform()->TransformPoint({0, 1}));
  float k = (b - a).magnitude();
  // Never 0, because callers divide by this.
  return k > 0 ? k : 1;
}

bool ScrollRect::Bounds(Rect& view, Rect& cont) {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return false;
  // Applies a pending shift from a resized parent first, so the corners are measured where the
  // content belongs.
  c->Sync();
  view = v->rect();
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (Vec2 w : corners) {
    Vec2 l = v->transform()->InverseTransformPoint(w);
    mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
    mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
  }
  cont = RectMinMax(mn, mx);
  // Content smaller than the view counts as view-sized, grown about its pivot.
  Vec2 piv = c->pivot;
  // Growing about the pivot decides where small content rests: 60 high in a view of 100 with pivot
  // y 1, it gains 40 below and stays at the top.
  if (cont.width < view.width) {
    cont.x -= (view.width - cont.width) * piv.x;
    cont.width = view.width;
  }
  if (cont.height < view.height) {
    cont.y -= (view.height - cont.height) * piv.y;
    cont.height = view.height;
  }
  return true;
}

// Tries the content moved by `delta`, in view units, and returns the correction. With a view of 0
// to 100, content at 10 to 210 gives -10. Bounds makes the content at least view-sized, so an axis
// can have a gap on one side only.
Vec2 ScrollRect::Offset(Vec2 delta) {
  Rect view, cont;
  if (!Bounds(view, cont) || movementType == MovementType::Unrestricted) return {};
  Vec2 off{};
  Vec2 mn = Vec2{cont.x, cont.y} + delta, mx = Vec2{cont.xMax(), cont.yMax()} + delta;
  if (horizontal) {
    float minOff = view.x - mn.x, maxOff = view.xMax() - mx.x;
    if (minOff < -0.001f) off.x = minOff;
    else if (maxOff > 0.001f) off.x = maxOff;
  }
  if (vertical) {
    float maxOff = view.yMax() - mx.y, minOff = view.y - mn.y;
    if (maxOff > 0.001f) off.y = maxOff;
    else if (minOff < -0.001f) off.y = minOff;
  }
  return off;
}

float ScrollRect::NormalizedPosition(Axis axis) {
  Rect view, cont;
  if (!Bounds(view, cont)) return 0;
  Span v = Along(view, axis == Axis::X), c = Along(cont, axis == Axis::X);
  // Content that fits has no scroll range to divide by, so the answer is just one end or the
  // other.
  if (c.size <= v.size || Mathf::Approximately(c.size, v.size)) return v.min > c.min ? 1.f : 0.f;
  // View 0 to 100 and content -50 to 250 give 50 / 200 = 0.25.
  return (v.min - c.min) / (c.size - v.size);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float t) {
  Rect view, cont;
  if (!std::isfinite(t) || !Bounds(view, cont)) return;
  Span v = Along(view, axis == Axis::X), c = Along(cont, axis == Axis::X);
  // The inverse of NormalizedPosition: t = 1 with content 300 in a view of 100 puts its minimum at
  // -200, so the tops meet. t is not clamped.
  float wantMin = v.min - t * (c.size - v.size);
  float d = (wantMin - c.min) * PixelsToLocal();
  Vec2 p = ContentPosition();
  // Moving by code works on an axis the finger may not scroll.
  bool& scrolls = axis == Axis::X ? horizontal : vertical;
  // SetContentPosition would ignore a locked axis, so its flag is raised for this one call and
  // then put back.
  bool was = scrolls;
  scrolls = true;
  SetContentPosition(axis == Axis::X ? Vec2{p.x + d, p.y} : Vec2{p.x, p.y + d});
  scrolls = was;
  (axis == Axis::X ? velocity_.x : velocity_.y) = 0;
}

void ScrollRect::OnBeginDrag(const UiPointerEvent& e) {
  RectTransform* v = View();
  if (!v || !content) return;
  velocity_ = {};
  dragging_ = true;
  // Kept in the view's space, which does not move with the content.
  pointerStart_ = v->ScreenToLocal(e.position);
  contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(const UiPointerEvent& e) {
  RectTransform* v = View();
  if (!dragging_ || !v || !content) return;
  Vec2 delta = (v->ScreenToLocal(e.position) - pointerStart_) * PixelsToLocal();
  // Counted from the start of the drag, not from the last event, so the elastic resistance does
  // not build up.
  Vec2 pos = contentStart_ + delta;
  Vec2 cur = ContentPosition();
  if (!horizontal) pos.x = cur.x;
  if (!vertical) pos.y = cur.y;
  float k = PixelsToLocal();
  // Offset takes the trial move in view units and measures from where the content is now, hence
  // the division and the multiplication back.
  Vec2 off = Offset((pos - cur) / k) * k;
  pos += off;
  // pos is at the edge by now, and elastic gives part of the overshoot back: 100 past the edge of
  // a 100 view ends about 35 past it.
  if (movementType == MovementType::Elastic) {
    Rect view = v->rect();
    if (off.x != 0) pos.x -= RubberDelta(off.x, view.width * k);
    if (off.y != 0) pos.y -= RubberDelta(off.y, view.height * k);
  }
  SetContentPosition(pos);
}

// velocity_ is left alone, as Tick glides on with it.
void ScrollRect::OnEndDrag(const UiPointerEvent&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Start() {
  if (content) {
    havePrev_ = true;
    prevPosition_ = ContentPosition();
  }
}

void ScrollRect::LateUpdate() { Tick(Time::unscaledDeltaTime()); }

void ScrollRect::Tick(float dt) {
  if (!content) return;
  Vec2 pos = ContentPosition();
  // With a dt of 0 nothing glides, but moves made by code are still reported below.
  if (dt > 0) {
    float k = PixelsToLocal();
    Vec2 off = Offset({}) * k;
    if (!dragging_ && (off.x != 0 || off.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
      float* p[2] = {&pos.x, &pos.y};
      float* vel[2] = {&velocity_.x, &velocity_.y};
      float o[2] = {off.x, off.y};
      bool on[2] = {horizontal, vertical};
      for (int a = 0; a < 2; ++a) {
        if (!on[a]) {
          *vel[a] = 0;
          continue;
        }
        // Outside the bounds the spring takes over from the glide, aiming at the edge, which is
        // the position plus its offset.
        if (movementType == MovementType::Elastic && o[a] != 0) {
          float speed = *vel[a];
          *p[a] = Mathf::SmoothDamp(*p[a], *p[a] + o[a], speed, elasticity, dt);
          if (std::fabs(speed) < 1) speed = 0;
          *vel[a] = speed;
        } else if (inertia) {
          *vel[a] *= std::pow(decelerationRate, dt);
          // The decay follows elapsed time, not frame count: at 0.135, a speed of 1000 is about
          // 135 after one second. Below 1 it is cut to 0, or the glide would linger.
          if (std::fabs(*vel[a]) < 1) *vel[a] = 0;
          *p[a] += *vel[a] * dt;
        } else {
          *vel[a] = 0;
        }
      }
      // The content has not moved yet, so the planned step is passed as a trial and cut at the
      // edge.
      if (movementType == MovementType::Clamped) pos += Offset((pos - ContentPosition()) / k) * k;
      SetContentPosition(pos);
    }
    if (dragging_ && inertia && havePrev_) {
      Vec2 nv = (ContentPosition() - prevPosition_) / dt;
      // Smooths the finger's speed: a dt of 0.02 takes in a fifth of the new value, and from 0.1
      // up it replaces the old one. This must run before prevPosition_ is updated below.
      float t = std::min(1.f, dt * 10);
      velocity_ = velocity_ + (nv - velocity_) * t;
    }
  }
  Vec2 now = ContentPosition();
  if (!havePrev_ || std::fabs(now.x - prevPosition_.x) > 1e-4f || std::fabs(now.y - prevPosition_.y) > 1e-4f) {
    bool first = !havePrev_;
    havePrev_ = true;
    // Stored before the event, so a move made by a listener is noticed at the next Tick.
    prevPosition_ = now;
    // The first position seen is only a baseline, as when content is assigned after Start.
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace eng
