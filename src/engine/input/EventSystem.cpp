/*
 * Turns the frame's touches into callbacks on pointer targets. A finger that comes down is raycast
 * against the registered targets, and the result is stored as a Press under its id. Later phases
 * look that Press up, so the finger stays with its first target even after moving off it.
 * Callbacks may destroy targets, so the life flag is read again after a callback before the target
 * is used.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

namespace {
uint64_t g_serial = 0;
}

// The list is created on the first call, so a target constructed before main can already register.
std::vector<PointerTarget*>& EventSystem::Registry() {
  static std::vector<PointerTarget*> r;
  return r;
}

PointerTarget::PointerTarget() : life_(std::make_shared<bool>(true)), serial_(++g_serial) {
  EventSystem::Registry().push_back(this);
  if (Engine::Exists()) Engine::Get().GetSystem<EventSystem>();
}

// The flag is cleared as well as released, so a copy of the shared pointer held elsewhere also
// reads as dead.
PointerTarget::~PointerTarget() {
  *life_ = false;
  auto& r = EventSystem::Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

EventSystem::EventSystem() {
  if (Engine::Exists()) Engine::Get().GetSystem<Input>();
}

PointerTarget* EventSystem::Raycast(Vec2 p) const {
  PointerTarget* best = nullptr;
  for (PointerTarget* t : Registry()) {
    if (!t->PointerReceives() || !t->PointerHitTest(p)) continue;
    // With equal keys the later registered target replaces the earlier one, hence >= and not >.
    if (!best || t->PointerSortKey() >= best->PointerSortKey()) best = t;
  }
  return best;
}

PointerTarget* EventSystem::pressTarget(int fingerId) const {
  auto it = presses_.find(fingerId);
  return it == presses_.end() ? nullptr : it->second.live();
}

void EventSystem::BeginFrame(float) {
  // A copy: handlers may push input or create targets.
  std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) Handle(t);
}

void EventSystem::Handle(const Touch& t) {
  PointerEventData e;
  e.pointerId = t.fingerId;
  e.position = t.position;
  if (t.phase == TouchPhase::Began) {
    Press p;
    p.pressPos = p.lastPos = t.position;
    if (PointerTarget* hit = Raycast(t.position)) {
      p.target = hit;
      p.life = hit->pointerLife();
    }
    // Stored even without a hit, which replaces any stale press of this finger, and before the
    // callback, so pressTarget() already answers inside OnPointerDown.
    presses_[t.fingerId] = p;
    if (p.target) {
      e.pressPosition = t.position;
      p.target->OnPointerDown(e);
    }
    return;
  }
  auto it = presses_.find(t.fingerId);
  if (it == presses_.end()) return;
  Press& p = it->second;
  PointerTarget* target = p.live();
  e.pressPosition = p.pressPos;
  // lastPos advances only when OnDrag is delivered, so the first drag includes the travel below
  // the threshold: down at x 0, moves to 6 and then 12 with threshold 10, give a first delta of
  // 12.
  e.delta = t.position - p.lastPos;
  e.dragging = p.dragging;
  if (t.phase == TouchPhase::Moved) {
    if (!target) return;
    if (!p.dragging && Vec2::Distance(t.position, p.pressPos) >= dragThreshold) {
      p.dragging = e.dragging = true;
      target->OnBeginDrag(e);
      target = p.live();
    }
    if (p.dragging && target) {
      target->OnDrag(e);
      p.lastPos = t.position;
    }
    return;
  }
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
    // The copy outlives the erase, which invalidates p; during the callbacks below the finger
    // already counts as released.
    Press done = p;
    presses_.erase(it);
    if (!target) return;
    target->OnPointerUp(e);
    // A drag does not rule out a click: if it ends over its own target, OnPointerClick comes first
    // and OnEndDrag after it.
    if (t.phase == TouchPhase::Ended && done.live() && Raycast(t.position) == target) target->OnPointerClick(e);
    if (done.dragging && done.live()) target->OnEndDrag(e);
  }
}

}  // namespace eng
