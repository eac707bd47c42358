/*
 * Turns a sprite's shape into a filled polygon on screen. Draw picks a segment count from the size
 * in pixels, WorldOutline builds the local outline and passes each point through ToWorld, and the
 * camera's map takes the result to pixels. The bounds use ToWorld too, so they follow the same
 * offset, flips, scale and rotation.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderBackend.h"

namespace eng {

// The offset is added before the flips, so mirroring is about the pivot: x 0.5 with offset 1,
// flipX and scale 2 gives -3 before rotation.
Vec2 SpriteRenderer::ToWorld(Vec2 l, Vec2 scale, float cs, float sn, Vec2 pos) const {
  l = l + sprite.offset;
  if (flipX) l.x = -l.x;
  if (flipY) l.y = -l.y;
  l = {l.x * scale.x, l.y * scale.y};
  return {pos.x + l.x * cs - l.y * sn, pos.y + l.x * sn + l.y * cs};
}

void SpriteRenderer::WorldOutline(std::vector<Vec2>& out, int segments) const {
  out.clear();
  std::vector<Vec2> local;
  Vec2 h = sprite.size * 0.5f;
  switch (sprite.shape) {
    case SpriteShape::Rect: local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}; break;
    case SpriteShape::Circle: geom::EllipseOutline({}, h, segments, local); break;
    case SpriteShape::Capsule: geom::CapsuleOutline({}, sprite.size, std::max(2, segments / 2), local); break;
    case SpriteShape::Polygon: local = sprite.points; break;
  }
  const Transform* t = transform();
  Vec3 s3 = t->lossyScale();
  float r = t->eulerZ() * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  Vec2 pos = t->position();
  out.reserve(local.size());
  for (Vec2 l : local) out.push_back(ToWorld(l, {s3.x, s3.y}, cs, sn, pos));
}

Bounds SpriteRenderer::bounds() const {
  const Transform* t = transform();
  Vec3 s3 = t->lossyScale();
  float r = t->eulerZ() * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  Vec2 pos = t->position();
  Bounds b = Bounds::Empty();
  if (sprite.shape == SpriteShape::Polygon) {
    for (Vec2 p : sprite.points) b.Encapsulate(ToWorld(p, {s3.x, s3.y}, cs, sn, pos));
  } else {
    // Circles and capsules use their box's corners, so a turned one can get bounds larger than its
    // outline.
    Vec2 h = sprite.size * 0.5f;
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
      b.Encapsulate(ToWorld(c, {s3.x, s3.y}, cs, sn, pos));
  }
  return b;
}

void SpriteRenderer::Draw(RenderBackend& backend, const Camera& cam) const {
  WorldToScreenMap m = cam.worldToScreen();
  Vec3 s3 = transform()->lossyScale();
  // Absolute values allow for negative (mirroring) scales; size 2x1 at scale 3 and 10 pixels per
  // unit gives 30.
  float pixelRadius = std::max(std::fabs(sprite.size.x * s3.x), std::fabs(sprite.size.y * s3.y)) * 0.5f * m.pixelsPerUnit;
  std::vector<Vec2> pts;
  WorldOutline(pts, geom::CircleSegments(pixelRadius));
  for (Vec2& p : pts) p = m.Apply(p);
  backend.FillPolygon(pts, color);
}

}  // namespace eng
