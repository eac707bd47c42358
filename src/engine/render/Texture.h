#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

/// A picture held as pixels that code may rewrite; readers see the writes after Apply.
class Texture {
 public:
  Texture(int width, int height) : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
                                   pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  /// Writes outside the picture are ignored.
  void SetPixel(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = c;
  }
  /// Transparent black outside the picture.
  Color GetPixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[Index(x, y)] : Color(0, 0, 0, 0);
  }
  /// Publishes the writes since the last call.
  void Apply() { ++version_; }
  uint64_t version() const { return version_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  int width_, height_;
  std::vector<Color> pixels_;
  uint64_t version_ = 0;
};

}  // namespace eng
