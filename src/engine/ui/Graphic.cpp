/*
 * Turns images and labels into draw commands. Each Draw takes the object's screen rectangle, gives
 * up when nothing would show, and otherwise appends one command with the tinted colour. Rectangles
 * are cut to the clip area here, while circles and text carry it along in the command.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

static bool Visible(const Rect& r, const Rect* clip, Rect& out) {
  out = clip ? RectIntersect(r, *clip) : r;
  return out.width > 0 && out.height > 0;
}

void Image::Draw(UiDrawList& out, const Rect* clip) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->screenRect();
  float fill = std::clamp(fillAmount, 0.f, 1.f);
  // Narrowed before the clip test: 200 pixels at 0.25 leave the left 50, and at 0 nothing is
  // drawn.
  r.width *= fill;
  Rect vis;
  if (!Visible(r, clip, vis)) return;
  UiDrawCmd cmd;
  cmd.color = color * tint;
  if (shape == Shape::Circle) {
    cmd.kind = UiDrawCmd::FillCircle;
    // The uncut rectangle, as the overlap with the clip would change the circle's size and place.
    cmd.rect = r;
    if (clip) {
      cmd.clip = *clip;
      cmd.clipped = true;
    }
  } else {
    cmd.kind = UiDrawCmd::FillRect;
    cmd.rect = vis;  // rectangles arrive clipped already
  }
  out.push_back(std::move(cmd));
}

void Text::Draw(UiDrawList& out, const Rect* clip) const {
  RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  Rect r = rt->screenRect();
  Rect vis;
  if (clip && !Visible(r, clip, vis)) return;
  // Pixels per canvas unit of this object: through its whole chain and the canvas.
  Rect local = rt->rect();
  // An object 40 units high covering 80 pixels gives 2, so a fontSize of 24 becomes 48.
  float ppu = local.height > 0 ? r.height / local.height : 0;
  // Without a height to compare, a one-unit step is measured on screen instead.
  if (ppu <= 0) {
    Vec2 a = rt->transform()->TransformPoint({0, 0}), b = rt->transform()->TransformPoint({0, 1});
    Canvas* rc = rt->rootCanvas();
    if (rc) a = rc->WorldToScreen(a), b = rc->WorldToScreen(b);
    ppu = (b - a).magnitude();
  }
  if (ppu <= 0) return;
  UiDrawCmd cmd;
  cmd.kind = UiDrawCmd::Text;
  cmd.rect = r;
  cmd.color = color * tint;
  cmd.text = text;
  cmd.fontSize = fontSize * ppu;
  cmd.alignment = alignment;
  if (clip) {
    cmd.clip = *clip;
    cmd.clipped = true;
  }
  out.push_back(std::move(cmd));
}

}  // namespace eng
