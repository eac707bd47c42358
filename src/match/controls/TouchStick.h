#pragma once
// The on-screen sticks: a background with a knob, dragged by one finger. The right stick
// (`RightJoystick`) sits at the bottom-right of the screen, the left one at the bottom-left.
// Geometry is in screen pixels with y up; the background's pivot is its bottom-right corner.
#include <array>

#include "engine/input/PointerTarget.h"
#include "match/common/GameCommon.h"

namespace game {

/// One flat picture of a stick (its background or knob): shown or not, in a colour.
class StickImage : public Component {
 public:
  Color color{1, 1, 1, 0.5f};
  bool shown = true;
};

struct TouchStickTuning {
  float sizeOfScreenHeight = 0.32f;  // background side, fraction of the screen height
  float margin = 0.04f;              // from the screen's edges, fraction of the screen height
  float fullInput = 0.25f;           // longest input
  float knobOfBackground = 0.36f;    // knob diameter over the background's
  int drawOrder = 900;               // overlay order, under the UI canvases
};
inline constexpr TouchStickTuning kTouchStick{};

class TouchStick : public Component, public PointerTarget {
 public:
  bool joystickStaysInFixedPosition = false;
  /// Divides the background size to give the knob's travel per unit of input.
  int joystickHandleDistance = 4;
  StickImage* bgImage = nullptr;
  StickImage* joystickKnobImage = nullptr;
  Vec3 inputDirection{};  // length at most 0.25
  Vec3 rawInput{};
  /// Bottom-left, top-left, top-right, bottom-right, pixels.
  std::array<Vec3, 4> bgCorners{};
  Vec2 bgAnchor{};  // bottom-right corner at scene start
  bool IsTouching = false;

  /// (inputDirection.x, inputDirection.y, 0): length 0..0.25, zero with no finger.
  Vec3 GetInputDirection() const { return {inputDirection.x, inputDirection.y, 0}; }

  /// Background size and its bottom-right corner now, pixels.
  Vec2 size() const { return size_; }
  Vec2 corner() const { return corner_; }
  void SetCorner(Vec2 c);
  /// Knob offset from the background's centre, pixels.
  Vec2 knob() const { return knob_; }
  bool isRight() const { return right_; }
  /// Moves the background so that `touch` is at its centre, kept on its half of the screen.
  void CentreOn(Vec2 touch);
  /// The range of the background's right edge on its half of the screen.
  float minRight() const;
  float maxRight() const;

  void Awake() override;
  void Start() override;
  /// Places the stick again whenever the screen changed size.
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  bool PointerHitTest(Vec2 screenPos) const override;
  double PointerSortKey() const override { return -100; }
  bool PointerReceives() const override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

 protected:
  explicit TouchStick(bool right) : right_(right) {}

 private:
  void Drag(Vec2 position, Vec2 delta);
  void Layout();

  Vec2 size_{};
  Vec2 corner_{};
  int laidOutW_ = 0, laidOutH_ = 0;  // the screen size the placement was made for
  Vec2 knob_{};
  int overlay_ = -1;
  bool right_;
};

class RightJoystick : public TouchStick {
 public:
  RightJoystick() : TouchStick(true) {}
};

class LeftJoystick : public TouchStick {
 public:
  LeftJoystick() : TouchStick(false) {}
  int unused = 0;
};

}  // namespace game
