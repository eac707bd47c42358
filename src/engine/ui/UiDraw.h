#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectMath.h"

namespace eng {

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

/// Draws the list with the renderer's immediate API (clips pushed per shape).
void DrawUiList(const UiDrawList& list, RenderBackend& backend);

}  // namespace eng
