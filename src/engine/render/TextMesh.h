#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Text in the world, on its object's transform (position, rotation, scale y sets the size).
/// A line is characterSize × fontSize / 10 world units tall (fontSize 0 reads as 10).
class TextMesh : public Renderer {
 public:
  std::string text;
  Color color = Color::white();
  float characterSize = 1.f;
  int fontSize = 0;
  /// The point of the text's box that sits on the object's position.
  TextAnchor anchor = TextAnchor::UpperLeft;

  /// World units of one line.
  float lineHeight() const;
  Bounds bounds() const override;
  void Draw(RenderBackend& backend, const Camera& cam) const override;
};

}  // namespace eng
