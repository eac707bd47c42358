#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bounds.h"

namespace eng {

struct Vertex2D {
  Vec2 position;  // screen pixels, y up
  Color color;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// Where drawing goes. All coordinates are screen pixels with y up from the bottom-left corner;
/// colours are clamped to 0..1 here, whatever the caller stored. The public calls form the
/// immediate 2D API that the world renderers and the UI canvases both use; each counts as one
/// draw call.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// Starts a frame (resets the draw-call count). Returns false when nothing will be shown.
  bool BeginFrame();
  /// Shows the frame.
  virtual void EndFrame() {}
  /// False when drawing would be thrown away, so the world pass can be skipped (headless).
  virtual bool drawsAnything() const { return true; }
  /// Fills the whole target (or the current clip) with `c`.
  virtual void Clear(Color c) = 0;

  void FillRect(const Rect& r, Color c);
  /// A rectangle of `size` centred on `center`, turned by `rotationDeg` counter-clockwise.
  void FillRotatedRect(Vec2 center, Vec2 size, float rotationDeg, Color c);
  void FillCircle(Vec2 center, float radius, Color c);
  /// Any simple polygon, either winding.
  void FillPolygon(const std::vector<Vec2>& points, Color c);
  /// Triangles, three vertices each, with per-vertex colours.
  void FillTriangles(const std::vector<Vertex2D>& tris);
  void DrawLine(Vec2 a, Vec2 b, float width, Color c);
  /// A strip through `points` with a width and colour per point (sizes must match `points`).
  void DrawPolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                    const std::vector<Color>& colors, bool loop);
  /// One line of text (or several, split at '\n'); `pixelHeight` is the font size in pixels.
  /// `pos` is the point that `anchor` names on the text's box.
  void DrawText(const std::string& text, Vec2 pos, float pixelHeight, Color c,
                TextAnchor anchor = TextAnchor::LowerLeft, float rotationDeg = 0);
  /// Size in pixels of the text's box at that font size.
  virtual Vec2 MeasureText(const std::string& text, float pixelHeight);

  /// Restricts drawing to `r` (intersected with the enclosing clip) until PopClip.
  void PushClip(const Rect& r);
  void PopClip();
  const std::vector<Rect>& clipStack() const { return clips_; }

  int drawCalls() const { return drawCalls_; }
  int width() const { return width_; }
  int height() const { return height_; }

 protected:
  /// Size of the target for this frame; set by the back end in OnBeginFrame.
  void SetTargetSize(int w, int h) { width_ = w; height_ = h; }
  virtual bool OnBeginFrame() { return true; }
  virtual void SubmitTriangles(const std::vector<Vertex2D>& tris) = 0;
  /// One line, clamped colour, box lower-left at `origin` before rotating about `pivot`.
  virtual void SubmitText(const std::string& line, Vec2 origin, float pixelHeight, Color c,
                          float rotationDeg, Vec2 pivot) = 0;
  virtual void ApplyClip(const Rect* r) = 0;
  /// Called once per public draw call, with its pixel box (for the null back end's records).
  virtual void OnDrawCall(int /*kind*/, Color /*c*/, const Bounds& /*box*/, const std::string& /*text*/) {}

 private:
  void Count(int kind, Color c, const Bounds& box, const std::string& text = {});
  std::vector<Vertex2D> scratch_;
  std::vector<Rect> clips_;
  int drawCalls_ = 0;
  int width_ = 1280, height_ = 720;
};

enum class DrawKind { Rect = 0, Circle, Polygon, Triangles, Line, Polyline, Text };

/// Keeps state and draws nothing. With `recording` on it keeps a record of each draw call of
/// the current frame (tests); off, the world pass is skipped entirely to run headless fast.
class NullRenderBackend : public RenderBackend {
 public:
  struct Record {
    DrawKind kind;
    Color color;
    Bounds box;  // pixels
    std::string text;
  };
  bool recording = false;
  bool drawsAnything() const override { return recording; }
  void Clear(Color c) override { lastClear = c; }
  const std::vector<Record>& records() const { return records_; }
  Color lastClear{};
  int framesBegun = 0;

 protected:
  bool OnBeginFrame() override;
  void SubmitTriangles(const std::vector<Vertex2D>&) override {}
  void SubmitText(const std::string&, Vec2, float, Color, float, Vec2) override {}
  void ApplyClip(const Rect*) override {}
  void OnDrawCall(int kind, Color c, const Bounds& box, const std::string& text) override;

 private:
  std::vector<Record> records_;
};

}  // namespace eng
