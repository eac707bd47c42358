#pragma once
#include "engine/math/Vec.h"

namespace eng {

class GameObject;

/// One finger's pointer state as the interface sees it. Transient: do not keep a reference.
struct UiPointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 pressPosition;  // where the finger went down
  Vec2 delta;          // since the previous event of this finger
  bool dragging = false;
};

/// Receiver of pointer events. The system sends each kind to the nearest object, from the hit
/// graphic up its parents, whose component handles it (a button inside a scroll view gets the
/// press and click, the scroll view the drag).
class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  virtual void OnPointerDown(const UiPointerEvent&) {}
  virtual void OnPointerUp(const UiPointerEvent&) {}
  /// Down and up on the same object, not turned into a drag.
  virtual void OnPointerClick(const UiPointerEvent&) {}
  virtual void OnBeginDrag(const UiPointerEvent&) {}
  virtual void OnDrag(const UiPointerEvent&) {}
  virtual void OnEndDrag(const UiPointerEvent&) {}
};

}  // namespace eng
