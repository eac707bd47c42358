#pragma once
#include "engine/ui/Event.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiPointer.h"

namespace eng {

class RectTransform;

/// A scroll view: the `content` rectangle moves inside `viewport` (this object's rectangle
/// when unset). Vertical drag follows the finger; on release the content glides on with its
/// speed decaying by decelerationRate per second, and springs back inside its bounds
/// (elastic). Runs on unscaled time, so it scrolls while the game is paused.
/// onValueChanged (the normalised position) fires once a frame, at LateUpdate, whenever the
/// content moved that frame, also by code.
class ScrollRect : public Component, public UiPointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds to spring back (elastic).
  float elasticity = 0.1f;
  bool inertia = true;
  /// Share of the speed kept after one second.
  float decelerationRate = 0.135f;
  Event<Vec2> onValueChanged;

  /// 0 = content's bottom at the viewport's bottom, 1 = top at the top.
  float verticalNormalizedPosition() { return NormalizedPosition(Axis::Y); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(Axis::Y, v); }
  float horizontalNormalizedPosition() { return NormalizedPosition(Axis::X); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(Axis::X, v); }
  Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const UiPointerEvent& e) override;
  void OnDrag(const UiPointerEvent& e) override;
  void OnEndDrag(const UiPointerEvent& e) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

  /// One frame of the glide and spring, `dt` unscaled seconds (LateUpdate does this).
  void Tick(float dt);

 private:
  enum class Axis { X, Y };
  float NormalizedPosition(Axis axis);
  void SetNormalizedPosition(Axis axis, float t);
  RectTransform* View() const;
  /// Content's bounds and the viewport's, both in the viewport's local space.
  bool Bounds(Rect& view, Rect& cont);
  /// How far the content must move to sit inside the view, per axis.
  Vec2 Offset(Vec2 delta);
  void SetContentPosition(Vec2 p);
  Vec2 ContentPosition() const;
  float PixelsToLocal() const;

  Vec2 velocity_{};
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 prevPosition_{};
  bool havePrev_ = false;
  bool dragging_ = false;
};

}  // namespace eng
