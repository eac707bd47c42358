#pragma once
#include "engine/math/Vec.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as seen by a frame or a physics step. Positions are screen pixels with y up
/// from the bottom-left corner (like Screen and Camera).
struct Touch {
  int fingerId = 0;
  Vec2 position;
  /// Movement since this finger was last reported.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

/// The finger id the left mouse button acts as.
inline constexpr int kMouseFingerId = 100;

}  // namespace eng
