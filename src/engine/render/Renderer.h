#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace eng {

class RenderBackend;
class Camera;

/// Base of everything drawn in the world. Draw order: `sortingOrder` ascending, then world z
/// descending (larger z is farther from the camera), then creation order.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int sortingOrder = 0;

  /// World-space box of what would be drawn; empty when nothing would be.
  virtual Bounds bounds() const = 0;
  /// Seen by an active camera at the last render pass (set by the RenderSystem).
  bool isVisible() const { return visible_; }

  /// Draws in screen pixels through `cam`. Called only for renderers that are active, enabled
  /// and inside the camera's view.
  virtual void Draw(RenderBackend& backend, const Camera& cam) const = 0;
  /// Once per frame, with game time and the scaled frame time (trails, particles).
  virtual void Simulate(double /*now*/, float /*dt*/) {}

  /// Every live renderer in creation order; entries may be null (freed slots).
  static const std::vector<Renderer*>& All();

 private:
  friend class RenderSystem;
  /// Closes the holes left by destroyed renderers (order kept).
  static void Compact();
  bool visible_ = false;
  size_t slot_ = 0;
};

}  // namespace eng
