#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Renderer;
class Camera;

/// Once per frame, after LateUpdate: works out which renderers an active camera sees and sends
/// OnBecameVisible / OnBecameInvisible to every component of a renderer's object when that
/// changes (with any back end), then draws the cameras in depth order and the overlays (UI)
/// on top. Created on demand by the first renderer or camera.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;
  int order() const override { return 1000; }
  void Frame(float dt, float unscaledDt) override;
  void LateFrame() override;

  static RenderSystem& Get() { return Engine::Get().GetSystem<RenderSystem>(); }

  /// Replaces the back end (the window installs the SDL one). Null restores a NullRenderBackend.
  void SetBackend(std::unique_ptr<RenderBackend> b);
  RenderBackend& backend() { return *backend_; }
  NullRenderBackend* nullBackend() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }

  /// Drawn after the world, in ascending `order`, in screen pixels (the UI canvases).
  using OverlayFn = std::function<void(RenderBackend&)>;
  int AddOverlay(int order, OverlayFn fn);
  void RemoveOverlay(int id);

  /// The renderers drawn in the last frame, in drawing order (all cameras). Do not keep them.
  const std::vector<const Renderer*>& lastDrawOrder() const { return drawn_; }

 private:
  void UpdateVisibility();
  void Draw();
  /// Rebuilds the lists below when renderers or visibility listeners came or went.
  void RefreshLists();

  struct Overlay {
    int id, order;
    OverlayFn fn;
  };
  std::unique_ptr<RenderBackend> backend_;
  std::vector<Overlay> overlays_;
  std::vector<const Renderer*> drawn_;
  std::vector<Bounds> views_;  // kept across frames: no allocation per frame
  std::vector<Camera*> liveCams_;
  // The few renderers with per-frame work: those that may simulate, and those whose object
  // listens for visibility. Most renderers are plain sprites with neither.
  std::vector<Renderer*> simulating_, listening_, visitList_;
  uint64_t seenGeneration_ = ~0ull, seenListenerAdds_ = ~0ull;
  int nextOverlay_ = 1;
};

}  // namespace eng
