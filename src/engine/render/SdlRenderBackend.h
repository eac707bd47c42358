#pragma once
#include <SDL_render.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// Draws with an SDL2 renderer (alpha blended triangles) and SDL2_ttf with DejaVu Sans.
/// Owns the renderer it is given. Text is rendered once per string and pixel size and kept as
/// a texture while it keeps being drawn.
class SdlRenderBackend : public RenderBackend {
 public:
  explicit SdlRenderBackend(SDL_Renderer* renderer);
  ~SdlRenderBackend() override;

  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  void EndFrame() override;
  void Clear(Color c) override;
  Vec2 MeasureText(const std::string& text, float pixelHeight) override;

  /// The next frame is written to `path` as a BMP just before it is shown.
  void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
  /// False when the last requested screenshot could not be written.
  bool screenshotOk() const { return screenshotOk_; }
  SDL_Renderer* renderer() const { return renderer_; }
  size_t cachedTexts() const { return texts_.size(); }

 protected:
  bool OnBeginFrame() override;
  void SubmitTriangles(const std::vector<Vertex2D>& tris) override;
  void SubmitText(const std::string& line, Vec2 origin, float pixelHeight, Color c, float rotationDeg,
                  Vec2 pivot) override;
  void ApplyClip(const Rect* r) override;

 private:
  TTF_Font* Font(int px);
  bool FillAsRows(const std::vector<SDL_Vertex>& v, SDL_Color c);
  bool ConvexFanRows(const std::vector<SDL_Vertex>& v, int top, int bottom);
  bool TriangleRows(const std::vector<SDL_Vertex>& v, int top, int bottom);
  bool SaveScreenshot(const std::string& path);
  struct CachedText {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
  };
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> verts_;
  // Per pixel row of the target: the covered span and the pixels (or outline crossings)
  // counted into it; the first crossing while the second is awaited.
  struct RowSpan {
    int x0 = 0, x1 = 0, count = 0;
    float first = 0;
  };
  std::vector<RowSpan> rows_;
  std::vector<SDL_Rect> rowRects_;
  std::vector<SDL_FPoint> outline_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, CachedText> texts_;
  std::string screenshotPath_;
  bool screenshotOk_ = true;
  bool fontMissing_ = false;
  bool ttfOk_ = false;
  uint64_t frame_ = 0;
};

}  // namespace eng
