#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RectMath.h"

namespace eng {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

/// One shape of the interface for a frame, in screen pixels (origin bottom-left, y up),
/// already clipped by masks. Back ends flip y when their origin is the top.
struct UiDrawCmd {
  enum Kind { FillRect, FillCircle, Text } kind = FillRect;
  Rect rect;          // the shape's box; for text the box the text is aligned in
  Color color;
  std::string text;   // Text only
  float fontSize = 0; // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Rect clip;          // visible part; the whole shape when not clipped
  bool clipped = false;
};

using UiDrawList = std::vector<UiDrawCmd>;

}  // namespace eng
