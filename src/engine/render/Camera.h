#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace eng {

/// World to screen pixels as one affine map (cheap per vertex).
struct WorldToScreenMap {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;
  float pixelsPerUnit = 1;
  float rotationDeg = 0;  // the camera's turn, to subtract from object turns
  Vec2 Apply(Vec2 w) const { return {m00 * w.x + m01 * w.y + tx, m10 * w.x + m11 * w.y + ty}; }
};

enum class CameraClear { SolidColor, Nothing };

/// Orthographic camera. Its transform gives the centre of the view (and a rotation about z).
/// Screen points are pixels with y up from the bottom-left; viewport points are 0..1.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  /// Half the view height, world units.
  float orthographicSize = 5.f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  CameraClear clearFlags = CameraClear::SolidColor;
  /// Cameras draw in ascending depth; the higher draws on top.
  float depth = 0;

  /// The first active and enabled camera tagged "MainCamera", else the first active and enabled one.
  static Camera* main();
  /// Active and enabled cameras, in ascending depth (creation order among equals).
  static std::vector<Camera*> allCameras();
  /// The live cameras in no set order, into `out` (cleared first): no allocation once grown.
  static void LiveCameras(std::vector<Camera*>& out);

  /// Width over height of the screen.
  float aspect() const;
  /// The world rectangle the camera sees (the box around it when rotated).
  Bounds viewBounds() const;

  /// Screen pixels (y up) to world; z of the result = camera z + p.z.
  Vec3 ScreenToWorldPoint(Vec3 p) const;
  /// World to screen pixels (y up); z of the result = p.z - camera z.
  Vec3 WorldToScreenPoint(Vec3 p) const;
  Vec3 ViewportToWorldPoint(Vec3 p) const;
  Vec3 WorldToViewportPoint(Vec3 p) const;
  Vec3 ScreenToViewportPoint(Vec3 p) const;
  Vec3 ViewportToScreenPoint(Vec3 p) const;
  /// Pixels per world unit at the current screen size.
  float pixelsPerUnit() const;
  WorldToScreenMap worldToScreen() const;
};

}  // namespace eng
