#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class SpriteShape { Rect, Circle, Capsule, Polygon };

/// What a sprite looks like: a shape in the object's local units. Circles are ellipses of
/// `size`; capsules run along the longer side of `size`; polygons use `points` (any simple
/// polygon, either winding) and ignore `size`. `offset` moves the shape off the pivot.
struct Sprite {
  SpriteShape shape = SpriteShape::Rect;
  Vec2 size{1, 1};
  Vec2 offset{};
  std::vector<Vec2> points;

  static Sprite Box(float w, float h) { return {SpriteShape::Rect, {w, h}, {}, {}}; }
  static Sprite Circle(float diameter) { return {SpriteShape::Circle, {diameter, diameter}, {}, {}}; }
  static Sprite Capsule(float w, float h) { return {SpriteShape::Capsule, {w, h}, {}, {}}; }
  static Sprite Polygon(std::vector<Vec2> pts) { return {SpriteShape::Polygon, {1, 1}, {}, std::move(pts)}; }
};

/// A coloured shape on its object's transform (position, rotation, lossy scale).
class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  /// Stored as given (tweens may overshoot); clamped when drawn.
  Color color = Color::white();
  /// Mirror the shape about the object's pivot.
  bool flipX = false, flipY = false;

  Vec2 size() const { return sprite.size; }
  void SetSize(Vec2 s) { sprite.size = s; }

  Bounds bounds() const override;
  void Draw(RenderBackend& backend, const Camera& cam) const override;
  /// The outline in world units (circles with `segments` points).
  void WorldOutline(std::vector<Vec2>& out, int segments = 24) const;

 private:
  Vec2 ToWorld(Vec2 local, Vec2 scale, float cs, float sn, Vec2 pos) const;
};

}  // namespace eng
