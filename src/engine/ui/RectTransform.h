#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/ui/RectMath.h"

namespace eng {

class Canvas;

/// Layout of an interface object inside its parent's rectangle (Unity-style anchors).
/// The object's Transform stays the truth for position, rotation and scale, so tweens of the
/// local position or scale move interface objects as they move anything else: the local
/// position is the pivot's place in the parent's rectangle, in canvas units. When the parent's
/// rectangle changes (window resize, anchors edited) the anchored position is kept.
/// Parent the object first, then set its anchored position.
class RectTransform : public Component {
 public:
  static constexpr bool kIsLayoutRect = true;  // GameObject keeps a direct pointer to it
  /// The object's RectTransform, or null; no search through its components.
  static RectTransform* Of(const GameObject* go);
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// Point of the rectangle that sits at the local position, 0..1 of its size.
  Vec2 pivot{0.5f, 0.5f};
  /// Size beyond the anchors' span, canvas units (the full size when both anchors meet).
  Vec2 sizeDelta{100, 100};

  /// Pivot position relative to the anchors' reference point, canvas units.
  Vec2 anchoredPosition();
  void SetAnchoredPosition(Vec2 p);
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  /// Stretch over the whole parent, inset by the given margins (left/bottom, right/top).
  void SetStretch(Vec2 insetMin = {}, Vec2 insetMax = {});
  void SetSizeWithCurrentAnchors(Vec2 size);

  /// Size in canvas units: the canvas size on a root canvas, else sizeDelta + anchor span.
  Vec2 size() const;
  /// Local rectangle relative to the pivot (x, y = minimum corner), canvas units.
  Rect rect() const;
  /// Corners in world space: bottom-left, top-left, top-right, bottom-right. For an overlay
  /// canvas world space is screen pixels (origin bottom-left, y up).
  void GetWorldCorners(Vec2 out[4]) const;
  /// Axis-aligned bounds of the world corners.
  Rect worldRect() const;
  /// Screen pixels (origin bottom-left) of the four corners' bounds.
  Rect screenRect() const;
  /// Is the screen point (pixels, origin bottom-left) inside this rectangle (rotation honoured)?
  bool ContainsScreenPoint(Vec2 screen) const;
  /// Screen point to this object's local space (relative to the pivot), canvas units.
  Vec2 ScreenToLocal(Vec2 screen) const;

  RectTransform* parentRect() const;
  /// The canvas this object draws into (nearest Canvas above, self included).
  Canvas* canvas() const;
  Canvas* rootCanvas() const;

  /// Keeps the anchored position across a change of the parent's rectangle; run by the
  /// interface system each frame, and by the getters above.
  void Sync();
  /// Sync for a walk down a root canvas's tree that already knows the parent's rect transform
  /// (or null) and its size; `top` for the root canvas's own object, the only one that can hold
  /// a root canvas. Returns this one's size.
  Vec2 SyncUnder(const RectTransform* parent, Vec2 parentSize, bool top);

 private:
  Vec2 AnchorReference() const;
  Vec2 lastRef_{};
  bool synced_ = false;
};

}  // namespace eng
