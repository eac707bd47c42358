#pragma once
#include <memory>

#include "engine/math/Vec.h"

namespace eng {

/// What a pointer event carries. Positions are screen pixels, y up. Transient: do not keep it.
struct PointerEventData {
  int pointerId = 0;  // the finger id (kMouseFingerId for the mouse)
  Vec2 position;
  Vec2 pressPosition;
  /// Movement since the last event delivered for this pointer.
  Vec2 delta;
  bool dragging = false;
};

/// Something the EventSystem can deliver pointer events to (UI controls, sticks). A target
/// registers itself while it exists; the topmost one (highest sort key) whose hit test passes
/// under a finger that comes down receives every event of that finger until it is lifted.
class PointerTarget {
 public:
  PointerTarget();
  virtual ~PointerTarget();
  PointerTarget(const PointerTarget&) = delete;
  PointerTarget& operator=(const PointerTarget&) = delete;

  /// Screen pixels, y up.
  virtual bool PointerHitTest(Vec2 screenPos) const = 0;
  /// Higher is on top. Ties: the later registered is on top.
  virtual double PointerSortKey() const { return 0; }
  /// False while hidden, disabled or destroyed: then it neither receives nor blocks.
  virtual bool PointerReceives() const { return true; }

  virtual void OnPointerDown(const PointerEventData&) {}
  /// Once the finger has moved `EventSystem::dragThreshold` pixels from where it came down.
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  /// Also when the finger is lost (focus, cancel).
  virtual void OnPointerUp(const PointerEventData&) {}
  /// Lifted over the same target that got the down (not after a cancel).
  virtual void OnPointerClick(const PointerEventData&) {}

  const std::shared_ptr<bool>& pointerLife() const { return life_; }
  uint64_t pointerSerial() const { return serial_; }

 private:
  std::shared_ptr<bool> life_;
  uint64_t serial_;
};

}  // namespace eng
