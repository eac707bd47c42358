#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace eng {

class RectTransform;
class Camera;
class Scene;
class GameObject;

/// What a camera-space canvas needs of its camera: where it looks and its half height.
struct CanvasCameraView {
  Vec2 position;
  float orthographicSize = 5;  // world units, half the view height
};

enum class CanvasRenderMode {
  /// Drawn over everything; world space of its objects is screen pixels (origin bottom-left).
  ScreenSpaceOverlay,
  /// Laid over the camera's view: canvas units map to world units through the camera.
  ScreenSpaceCamera,
};

/// Root of an interface tree. Its rectangle covers the screen; the scale factor maps canvas
/// units to pixels from the reference resolution (width and height blended in log space by
/// matchWidthOrHeight, 0 = match width). Nested canvases with overrideSorting draw as their
/// own layer (popup lists).
class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;
  /// Higher draws later (on top) and is hit first.
  int sortingOrder = 0;
  /// Only for a nested canvas: draw as a separate layer with its own sortingOrder.
  bool overrideSorting = false;

  /// Camera-space mode: the view to follow, read every frame.
  void SetWorldCamera(std::function<CanvasCameraView()> view);
  /// Camera-space mode over a camera (its position and orthographic size; not its turn).
  void SetWorldCamera(Camera* cam);

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  /// Canvas units to pixels.
  float scaleFactor() const;
  /// Size of the canvas in canvas units (screen size / scale factor).
  Vec2 size() const;
  /// Screen pixels (origin bottom-left) to this canvas's world space and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  /// Places a root canvas's transform for the current screen (and camera).
  void UpdateRootTransform();

  /// Syncs every rectangle now (the system does it once a frame anyway).
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<CanvasCameraView()> view_;
};

/// Builds a root canvas object (Canvas + RectTransform) with the given reference resolution.
Canvas* CreateCanvas(Scene& scene, const std::string& name, Vec2 referenceResolution = {1280, 720});
/// Builds an interface object under `parent` with a RectTransform of the given size,
/// anchored at the parent's centre.
RectTransform* CreateUiObject(Scene& scene, const std::string& name, RectTransform* parent, Vec2 size = {100, 100},
                              Vec2 anchoredPosition = {});

}  // namespace eng
