#pragma once

namespace eng {

/// The drawable size in pixels. The window sets it (and on every resize); headless runs keep
/// 1280x720. Screen positions everywhere in the engine are pixels with y up from the
/// bottom-left corner.
class Screen {
 public:
  static int width();
  static int height();
  static float aspect() { return height() > 0 ? float(width()) / float(height()) : 1.f; }
  /// Ignored unless both are positive.
  static void SetSize(int w, int h);
};

}  // namespace eng
