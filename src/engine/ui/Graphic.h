#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiDraw.h"

namespace eng {

class RectTransform;

/// Something an interface object draws in its rectangle. `color` is what the game sets;
/// a Selectable's tint multiplies it at draw time only.
class Graphic : public Component {
 public:
  Color color = Color::white();
  /// Hit by pointer ray casts (the topmost hit receives the pointer events).
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  /// Set by a Selectable that uses this graphic as its target.
  Color tint = Color::white();

  /// Appends this graphic's shapes; `clip` is the visible area (screen pixels) or null.
  virtual void Draw(UiDrawList& out, const Rect* clip) const = 0;
};

/// A filled rectangle or circle. With fillAmount < 1 only the left part is drawn
/// (horizontal fill from the left), the gauges of the menus.
class Image : public Graphic {
 public:
  enum class Shape { Rectangle, Circle };
  Shape shape = Shape::Rectangle;
  /// 0..1, horizontal fill from the left edge.
  float fillAmount = 1;

  void Draw(UiDrawList& out, const Rect* clip) const override;
};

/// A label drawn in its rectangle. fontSize is in canvas units (scaled with the canvas).
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 24;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  void Draw(UiDrawList& out, const Rect* clip) const override;
};

/// Clips the drawing and the hits of its descendants to its rectangle (scroll views).
class RectMask : public Component {};

}  // namespace eng
