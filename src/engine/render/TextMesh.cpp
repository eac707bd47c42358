/*
 * Derives one line height in world units and uses it twice: for the rotated box that bounds()
 * returns and, scaled to pixels, for drawing. The box is measured by a local estimator, so it
 * needs no drawing back end.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {
// Sizes without a font: the back end's estimate, which bounds() must not depend on.
struct Estimate : NullRenderBackend {};
Estimate& estimator() {
  static Estimate e;
  return e;
}
}  // namespace

float TextMesh::lineHeight() const {
  float fs = fontSize > 0 ? float(fontSize) : 10.f;
  return characterSize * fs / 10.f * std::fabs(transform()->lossyScale().y);
}

Bounds TextMesh::bounds() const {
  Bounds b = Bounds::Empty();
  if (text.empty()) return b;
  float h = lineHeight();
  if (!(h > 0)) return b;
  Vec2 box = estimator().MeasureText(text, h);
  int a = static_cast<int>(anchor);
  // The anchor value splits into a column (a % 3) and a row (a / 3): 0 gives (0, -box.y), 4 gives
  // minus half the box on both axes.
  Vec2 lowerLeft = -Vec2{box.x * (a % 3) * 0.5f, box.y * (1.f - (a / 3) * 0.5f)};
  const Transform* t = transform();
  float r = t->eulerZ() * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  Vec2 pos = t->position();
  for (Vec2 c : {lowerLeft, lowerLeft + Vec2{box.x, 0}, lowerLeft + box, lowerLeft + Vec2{0, box.y}})
    b.Encapsulate(pos + Vec2{c.x * cs - c.y * sn, c.x * sn + c.y * cs});
  return b;
}

void TextMesh::Draw(RenderBackend& backend, const Camera& cam) const {
  WorldToScreenMap m = cam.worldToScreen();
  float px = lineHeight() * m.pixelsPerUnit;
  // Written as a negation so that a NaN size is skipped too, along with text under one pixel.
  if (!(px >= 1)) return;
  backend.DrawText(text, m.Apply(transform()->position()), px, color, anchor, transform()->eulerZ() - m.rotationDeg);
}

}  // namespace eng
