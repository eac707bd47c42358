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
  /// Seen by an active camera. On an object with a visibility listener this is the state of the
  /// last render pass (set by the RenderSystem with the messages); otherwise it is worked out
  /// when asked, since nothing else needs it each frame.
  bool isVisible() const;
  /// Inside the view of a live camera now.
  bool SeenByACamera() const;

  /// Draws in screen pixels through `cam`. Called only for renderers that are active, enabled
  /// and inside the camera's view.
  virtual void Draw(RenderBackend& backend, const Camera& cam) const = 0;
  /// Once per frame, with game time and the scaled frame time (trails, particles).
  virtual void Simulate(double /*now*/, float /*dt*/) { simulates_ = false; }

  /// Every live renderer in creation order; entries may be null (freed slots).
  static const std::vector<Renderer*>& All();
  /// Changes whenever a renderer is made or freed.
  static uint64_t Generation();

 private:
  friend class RenderSystem;
  /// Closes the holes left by destroyed renderers (order kept).
  static void Compact();
  bool visible_ = false;
  bool simulates_ = true;  // until the base Simulate has run once
  size_t slot_ = 0;
};

}  // namespace eng
