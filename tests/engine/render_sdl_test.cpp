// The SDL back end drawing into an off-screen surface (no display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Geometry.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"

using namespace eng;

namespace {

struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  std::unique_ptr<SdlRenderBackend> be;
  Offscreen() {
    Screen::SetSize(200, 100);
    if (surface) be = std::make_unique<SdlRenderBackend>(SDL_CreateSoftwareRenderer(surface));
  }
  ~Offscreen() {
    be.reset();
    SDL_FreeSurface(surface);
    Screen::SetSize(1280, 720);
  }
  // y up, like the back end's coordinates.
  uint32_t At(int x, int yUp) const {
    int y = surface->h - 1 - yUp;
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x] & 0xFFFFFF;
  }
};

}  // namespace

TEST(RenderSdl, DrawsWithYUpClipsAndBlends) {
  Offscreen o;
  ASSERT_TRUE(o.be) << SDL_GetError();
  SdlRenderBackend& b = *o.be;
  ASSERT_TRUE(b.BeginFrame());
  b.Clear(Color::black());
  // A red square near the bottom-left corner lands at the bottom of the picture.
  b.FillRect({10, 10, 20, 20}, Color::red());
  EXPECT_EQ(b.drawCalls(), 1);
  // Clipped: only the part inside the clip shows.
  b.PushClip({100, 0, 10, 100});
  b.FillRect({90, 40, 40, 20}, Color::green());
  b.PopClip();
  // Half-transparent blue over the red square blends.
  b.FillRect({10, 10, 5, 5}, {0, 0, 1, 0.5f});
  b.DrawText("Hi", {150, 50}, 30, Color::white(), TextAnchor::MiddleCenter);
  b.EndFrame();
  EXPECT_EQ(o.At(20, 20), 0xFF0000u);
  EXPECT_EQ(o.At(20, 80), 0x000000u);
  EXPECT_EQ(o.At(105, 50), 0x00FF00u);
  EXPECT_EQ(o.At(95, 50), 0x000000u);
  EXPECT_EQ(o.At(115, 50), 0x000000u);
  uint32_t mix = o.At(12, 12);
  EXPECT_NEAR(int(mix >> 16), 128, 3);
  EXPECT_NEAR(int(mix & 255), 128, 3);
  int white = 0;
  for (int x = 130; x < 170; ++x)
    for (int y = 35; y < 65; ++y) white += o.At(x, y) == 0xFFFFFFu;
  EXPECT_GT(white, 20) << "text not drawn";
  // Measured text matches the font, not the estimate of the null back end.
  Vec2 m = b.MeasureText("Hi", 30);
  EXPECT_GT(m.x, 10);
  EXPECT_LT(m.x, 60);
}

TEST(RenderSdl, TextTexturesStayBounded) {
  Offscreen o;
  ASSERT_TRUE(o.be) << SDL_GetError();
  SdlRenderBackend& b = *o.be;
  // Many strings in one frame are all kept while they are in use.
  b.BeginFrame();
  for (int i = 0; i < 600; ++i) b.DrawText(std::to_string(i), {0, 0}, 10, Color::white());
  b.EndFrame();
  EXPECT_EQ(b.cachedTexts(), 600u);
  // The next frames drop the unused ones; the same string at the same size is one texture.
  b.BeginFrame();
  for (int i = 0; i < 5; ++i) b.DrawText("score", {0, 0}, 10, Color::white());
  b.EndFrame();
  EXPECT_LE(b.cachedTexts(), 512u);
  // A zoom through many sizes above 32 px shares textures between nearby sizes.
  size_t before = b.cachedTexts();
  b.BeginFrame();
  for (float px = 40; px < 80; px += 0.5f) b.DrawText("zoom", {0, 0}, px, Color::white());
  b.EndFrame();
  EXPECT_LE(b.cachedTexts() - before, 11u);
}

TEST(RenderSdl, UprightGradientsAndTurnedShapesFillWhatTheyCover) {
  Offscreen o;
  ASSERT_TRUE(o.be) << SDL_GetError();
  SdlRenderBackend& b = *o.be;
  ASSERT_TRUE(b.BeginFrame());
  b.Clear(Color::black());
  // A sky far larger than the target: red at its bottom (y = -300), blue at its top (y = 400).
  Color red = Color::red(), blue{0, 0, 1, 1};
  Vertex2D bl{{-500, -300}, red}, br{{700, -300}, red}, tr{{700, 400}, blue}, tl{{-500, 400}, blue};
  b.FillTriangles({bl, br, tr, bl, tr, tl});
  // Its colour follows the height: at y = 50 it is 350/700 of the way from red to blue.
  uint32_t mid = o.At(100, 50);
  EXPECT_NEAR(int(mid >> 16), 128, 3);
  EXPECT_NEAR(int(mid & 255), 128, 3);
  EXPECT_EQ(o.At(0, 50), o.At(199, 50));  // the same along a row
  EXPECT_LT(int(o.At(100, 99) >> 16), int(o.At(100, 0) >> 16));
  // A square turned by 45 degrees covers its centre but not the corners of its box.
  b.FillRotatedRect({100, 50}, {40, 40}, 45, Color::green());
  // Two triangles of an upright box split along the same edge, not a diagonal: only half of it.
  b.FillTriangles({Vertex2D{{10, 10}, Color::white()}, Vertex2D{{30, 10}, Color::white()},
                   Vertex2D{{30, 30}, Color::white()}, Vertex2D{{10, 10}, Color::white()},
                   Vertex2D{{30, 30}, Color::white()}, Vertex2D{{30, 10}, Color::white()}});
  b.EndFrame();
  EXPECT_EQ(o.At(100, 50), 0x00FF00u);
  EXPECT_NE(o.At(83, 33), 0x00FF00u);
  EXPECT_EQ(o.At(27, 13), 0xFFFFFFu);
  EXPECT_NE(o.At(13, 27), 0xFFFFFFu);
}

namespace {
// Pixels whose covered state differs from the shape's: a pixel is inside when its centre is
// (even-odd rule), in the back end's y-up pixel coordinates.
int PixelsOffTheShape(const std::vector<Vec2>& poly, const Offscreen& o) {
  int differ = 0;
  for (int y = 0; y < o.surface->h; ++y)
    for (int x = 0; x < o.surface->w; ++x) {
      const float px = float(x) + 0.5f, py = float(o.surface->h - y) - 0.5f;
      bool in = false;
      for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > py) != (poly[j].y > py) &&
            px < poly[j].x + (py - poly[j].y) * (poly[i].x - poly[j].x) / (poly[i].y - poly[j].y))
          in = !in;
      differ += in != (o.At(x, o.surface->h - 1 - y) == 0xFFFFFFu);
    }
  return differ;
}

std::vector<Vertex2D> Solid(const std::vector<Vec2>& poly, Color c) {
  std::vector<Vec2> tris;
  geom::Triangulate(poly, tris);
  std::vector<Vertex2D> out;
  for (Vec2 p : tris) out.push_back({p, c});
  return out;
}

std::vector<Vec2> Circle(Vec2 c, float r, int n) {
  std::vector<Vec2> p;
  for (int i = 0; i < n; ++i) {
    float a = 6.2831853f * float(i) / float(n);
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}
}  // namespace

// One-colour opaque shapes are filled a row at a time (convex fans by their outline, other
// meshes by their triangles, a concave one with a gap in some row by SDL's own triangles): each
// covers the pixels whose centre it holds, but for SDL's rounding of the concave one's edges.
TEST(RenderSdl, OneColourShapesCoverThePixelsWhoseCentresTheyHold) {
  struct Case {
    const char* name;
    std::vector<Vec2> poly;
    int slack;
  };
  const Case cases[] = {
      {"circle", Circle({60, 50}, 30, 48), 0},
      {"circle past the right and top edges", Circle({190, 90}, 40, 64), 0},
      {"thin sliver", {{5, 5}, {195, 8}, {195, 9}}, 0},
      {"turned box", {{100, 10}, {140, 50}, {100, 90}, {60, 50}}, 0},
      {"concave L", {{20, 10}, {80, 10}, {80, 30}, {40, 30}, {40, 90}, {20, 90}}, 0},
      {"concave U", {{20, 10}, {80, 10}, {80, 90}, {60, 90}, {60, 30}, {40, 30}, {40, 90}, {20, 90}}, 40},
      {"far off the target", Circle({-500, -500}, 20, 32), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Offscreen o;
    ASSERT_TRUE(o.be) << SDL_GetError();
    o.be->BeginFrame();
    o.be->Clear(Color::black());
    o.be->FillTriangles(Solid(c.poly, Color::white()));
    o.be->EndFrame();
    EXPECT_LE(PixelsOffTheShape(c.poly, o), c.slack);
  }
}
