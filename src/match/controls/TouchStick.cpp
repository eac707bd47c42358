/*
 * Lays out, reads and draws one on-screen stick. Layout sizes it from the screen height and sets
 * its corner; presses and drags go through Drag, which turns the finger's place over the
 * background into raw input, a capped input and a knob offset. The overlay added in OnEnable
 * paints from the same corner, size and knob offset, so moving the corner moves the picture and
 * the input's zero point together.
 */
#include "match/controls/TouchStick.h"

#include <algorithm>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace game {

void TouchStick::Awake() { Layout(); }

void TouchStick::Layout() {
  laidOutW_ = Screen::width();
  laidOutH_ = Screen::height();
  const float H = static_cast<float>(laidOutH_);
  const float W = static_cast<float>(laidOutW_);
  // Both side and margin follow the height alone. On a 1920 x 1000 screen the side is 320 and the
  // margin 40, which puts the right stick's corner at (1880, 40) and the left one's at (360, 40).
  const float side = H * kTouchStick.sizeOfScreenHeight;
  const float margin = H * kTouchStick.margin;
  size_ = {side, side};
  bgAnchor = right_ ? Vec2{W - margin, margin} : Vec2{margin + side, margin};
  SetCorner(bgAnchor);
}

void TouchStick::Start() {
  if (!bgImage) Log::Error("TouchStick: ", gameObject()->name, " has no background image");
  if (!joystickKnobImage) Log::Error("TouchStick: ", gameObject()->name, " has no knob image");
  Layout();
}

void TouchStick::Update() {
  if (Screen::width() != laidOutW_ || Screen::height() != laidOutH_) Layout();
}

void TouchStick::SetCorner(Vec2 c) {
  corner_ = c;
  const float w = size_.x, h = size_.y;
  bgCorners = {Vec3{c.x - w, c.y, 0}, Vec3{c.x - w, c.y + h, 0}, Vec3{c.x, c.y + h, 0}, Vec3{c.x, c.y, 0}};
}

float TouchStick::minRight() const {
  // The right edge stays at least one side length from the left end of its half, so the whole
  // square fits: with width 1920 and side 320 the left stick gets 320..960, the right one
  // 1280..1920.
  const float half = static_cast<float>(Screen::width() / 2);
  return right_ ? size_.x + half : size_.x;
}
float TouchStick::maxRight() const {
  const float half = static_cast<float>(Screen::width() / 2);
  return right_ ? static_cast<float>(Screen::width()) : half;
}

void TouchStick::CentreOn(Vec2 touch) {
  const float top = static_cast<float>(Screen::height()) - size_.y;
  // The inner max keeps the upper bound from falling below the lower one when the stick is larger
  // than its space; std::clamp is undefined for reversed bounds.
  SetCorner({std::clamp(touch.x + size_.x / 2, minRight(), std::max(minRight(), maxRight())),
             std::clamp(touch.y - size_.y / 2, 0.f, std::max(0.f, top))});
}

bool TouchStick::PointerReceives() const { return isActiveAndEnabled(); }

bool TouchStick::PointerHitTest(Vec2 p) const {
  if (!joystickStaysInFixedPosition) {
    // A floating stick comes to the finger anywhere on its half.
    const float half = static_cast<float>(Screen::width()) / 2;
    return right_ ? p.x > half : p.x < half;
  }
  return p.x >= corner_.x - size_.x && p.x <= corner_.x && p.y >= corner_.y && p.y <= corner_.y + size_.y;
}

// A press is read as a drag from where the stick stands; placing the stick under a new finger
// is the touch controller's work.
void TouchStick::OnPointerDown(const PointerEventData& e) { Drag(e.position, {}); }

void TouchStick::OnDrag(const PointerEventData& e) { Drag(e.position, e.delta); }

void TouchStick::Drag(Vec2 position, Vec2 delta) {
  IsTouching = true;
  const float w = size_.x, h = size_.y;
  if (w <= 0 || h <= 0) return;
  const Vec2 local = position - corner_;  // x in -w..0, y in 0..h over the background
  // Maps the background to -1..1 on both axes with zero at its centre: at side 320, local x = -80
  // gives 2 * -80 / 320 + 1 = 0.5.
  Vec3 in{2 * local.x / w + 1, 2 * local.y / h - 1, 0};
  rawInput = inputDirection = in;
  const float full = kTouchStick.fullInput;
  // Input is capped in length but keeps its direction, so (0.5, 0) becomes (0.25, 0). Full input
  // is thus reached 40 pixels from the centre of a 320 pixel background.
  if (in.x * in.x + in.y * in.y > full * full) {
    Vec2 v = Vec2{in.x, in.y}.normalized() * full;
    inputDirection = Vec3{v.x, v.y, 0};
  }
  const float hd = static_cast<float>(std::max(1, joystickHandleDistance));
  knob_ = {inputDirection.x * w / hd, inputDirection.y * h / hd};
  const float rawSq = rawInput.x * rawInput.x + rawInput.y * rawInput.y;
  const float inSq = inputDirection.x * inputDirection.x + inputDirection.y * inputDirection.y;
  // Raw input longer than the capped one means the finger is past full input, so a floating
  // background is towed by the finger's movement. A press passes a zero delta and tows nothing.
  if (!joystickStaysInFixedPosition && rawSq > inSq) {
    const float top = static_cast<float>(Screen::height()) - h;
    SetCorner({std::clamp(corner_.x + delta.x, minRight(), std::max(minRight(), maxRight())),
               std::clamp(corner_.y + delta.y, 0.f, std::max(0.f, top))});
  }
}

void TouchStick::OnPointerUp(const PointerEventData&) {
  inputDirection = {};
  knob_ = {};
  IsTouching = false;
}

void TouchStick::OnEnable() {
  overlay_ = RenderSystem::Get().AddOverlay(kTouchStick.drawOrder, [this](RenderBackend& b) {
    const Vec2 centre = corner_ - Vec2{size_.x / 2, -size_.y / 2};
    if (bgImage && bgImage->shown) b.FillCircle(centre, size_.x / 2, bgImage->color);
    if (joystickKnobImage && joystickKnobImage->shown)
      b.FillCircle(centre + knob_, size_.x * kTouchStick.knobOfBackground / 2, joystickKnobImage->color);
  });
}

void TouchStick::OnDisable() {
  // Looked up, not created: at the end of a run the render system may be gone already.
  if (overlay_ >= 0 && Engine::Exists())
    if (auto* rs = Engine::Get().FindSystem<RenderSystem>()) rs->RemoveOverlay(overlay_);
  // OnDestroy runs this method as well; the reset to -1 keeps a second pass from removing the
  // overlay twice.
  overlay_ = -1;
  IsTouching = false;
  inputDirection = {};
}

}  // namespace game
