#pragma once
#include "engine/platform/Platform.h"

namespace eng {

/// The drawable size in pixels, over Platform's screen facts: the window sets it (and on every
/// resize); headless runs keep 1280x720. Screen positions everywhere in the engine are pixels
/// with y up from the bottom-left corner.
class Screen {
 public:
  static int width() { return Platform::ScreenWidth(); }
  static int height() { return Platform::ScreenHeight(); }
  static float aspect() { return height() > 0 ? float(width()) / float(height()) : 1.f; }
  /// Ignored unless both are positive.
  static void SetSize(int w, int h) {
    if (w > 0 && h > 0) Platform::SetScreenSize(w, h);
  }
};

}  // namespace eng
