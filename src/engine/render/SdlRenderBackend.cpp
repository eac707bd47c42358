#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
// Fonts and text textures exist per pixel size; above 32 px sizes go in steps of 4 and are
// scaled the rest of the way, so a zooming camera does not make a texture per frame.
int FontPixels(float h) {
  int px = std::clamp(static_cast<int>(std::lround(h)), 4, 300);
  return px <= 32 ? px : (px + 2) / 4 * 4;
}
constexpr size_t kTextCacheLimit = 512;
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* r) : renderer_(r) {
  // Counted by SDL_ttf: each back end holds one reference.
  ttfOk_ = TTF_Init() == 0;
  if (!ttfOk_) Log::Error("render: TTF_Init failed: ", TTF_GetError());
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (ttfOk_) TTF_Quit();
}

TTF_Font* SdlRenderBackend::Font(int px) {
  if (fontMissing_ || !ttfOk_) return nullptr;
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, px);
  if (!f) {
    fontMissing_ = true;  // said once; text is then skipped
    Log::Error("render: cannot open font ", kFontPath, ": ", TTF_GetError());
    return nullptr;
  }
  fonts_[px] = f;
  return f;
}

bool SdlRenderBackend::OnBeginFrame() {
  if (!renderer_) return false;
  ++frame_;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) SetTargetSize(w, h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

void SdlRenderBackend::Clear(Color c) {
  c = c.clamped();
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
}

namespace {
bool SameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Two triangles that together cover exactly an upright rectangle (four corners, each triangle
// three of them, split along one diagonal) with one colour along each of its top and bottom
// edges: a plain fill, or a vertical gradient.
bool UprightRectangle(const std::vector<SDL_Vertex>& v, SDL_FRect& out, SDL_Color& top, SDL_Color& bottom) {
  if (v.size() != 6) return false;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const SDL_Vertex& p : v) {
    x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
  }
  if (!(x1 > x0) || !(y1 > y0)) return false;
  bool haveTop = false, haveBottom = false;
  for (const SDL_Vertex& p : v) {
    SDL_Color& edge = p.position.y == y0 ? top : bottom;
    bool& have = p.position.y == y0 ? haveTop : haveBottom;
    if (have && !SameColour(edge, p.color)) return false;
    edge = p.color;
    have = true;
  }
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      const SDL_FPoint& p = v[t * 3 + k].position;
      bool left = p.x == x0, right = p.x == x1, low = p.y == y0, high = p.y == y1;
      if (!(left || right) || !(low || high)) return false;
      seen |= 1 << ((right ? 1 : 0) | (high ? 2 : 0));
    }
    if (__builtin_popcount(static_cast<unsigned>(seen)) != 3) return false;
    missing[t] = __builtin_ctz(static_cast<unsigned>(~seen & 15));
  }
  if ((missing[0] ^ missing[1]) != 3) return false;  // the two left-out corners are opposite
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

bool OneColour(const std::vector<SDL_Vertex>& v) {
  for (const SDL_Vertex& p : v)
    if (!SameColour(p.color, v[0].color)) return false;
  return true;
}

// Pixel columns whose centre lies in [xl, xr).
void Columns(float xl, float xr, int w, int& x0, int& x1) {
  x0 = static_cast<int>(std::ceil(std::clamp(xl, -1.f, float(w) + 1) - 0.5f));
  x1 = static_cast<int>(std::ceil(std::clamp(xr, -1.f, float(w) + 1) - 0.5f));
}
// Rows whose centre lies in [ylo, yhi), within the target.
void Rows(float ylo, float yhi, int h, int& r0, int& r1) {
  r0 = std::max(static_cast<int>(std::ceil(std::max(ylo, -1.f) - 0.5f)), 0);
  r1 = std::min(static_cast<int>(std::ceil(std::min(yhi, float(h) + 1) - 0.5f)), h);
}
// Where an edge crosses height y, taken from its lower end so that two triangles sharing the
// edge find the same x.
bool Crossing(const SDL_FPoint& p, const SDL_FPoint& q, float y, float& x) {
  const bool up = p.y < q.y || (p.y == q.y && p.x < q.x);
  const SDL_FPoint& a = up ? p : q;
  const SDL_FPoint& b = up ? q : p;
  if ((a.y <= y) == (b.y <= y)) return false;
  x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
  return true;
}
bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// A one-colour opaque mesh whose triangles tile each pixel row in one unbroken span (circles,
// capsules, turned boxes: every convex shape) is filled a row at a time, pixels taken by their
// centres. The software renderer sets up and walks each triangle pixel by pixel, many times
// slower; a mesh with a gap or an overlap in some row goes to it whole.
bool SdlRenderBackend::FillAsRows(const std::vector<SDL_Vertex>& v, SDL_Color c) {
  const int h = height(), w = width();
  if (h <= 0 || w <= 0 || v.empty() || v.size() % 3 != 0) return false;
  float ylo = INFINITY, yhi = -INFINITY;
  for (const SDL_Vertex& q : v) {
    if (!std::isfinite(q.position.x) || !std::isfinite(q.position.y)) return false;
    ylo = std::min(ylo, q.position.y);
    yhi = std::max(yhi, q.position.y);
  }
  // The rows the mesh may cover start empty; the outline walk writes nothing when it refuses.
  int top = 0, bottom = 0;
  Rows(ylo, yhi, h, top, bottom);
  rows_.resize(static_cast<size_t>(h));
  std::fill(rows_.begin() + top, rows_.begin() + std::max(top, bottom), RowSpan{});
  if (!ConvexFanRows(v, top, bottom) && !TriangleRows(v, top, bottom)) return false;
  rowRects_.clear();
  for (int r = top; r < bottom; ++r) {
    const RowSpan& s = rows_[static_cast<size_t>(r)];
    if (s.x1 <= s.x0) continue;
    if (!rowRects_.empty() && rowRects_.back().x == s.x0 && rowRects_.back().w == s.x1 - s.x0 &&
        rowRects_.back().y + rowRects_.back().h == r) {
      ++rowRects_.back().h;  // the same span as the row above: one taller rectangle
      continue;
    }
    rowRects_.push_back({s.x0, r, s.x1 - s.x0, 1});
  }
  if (rowRects_.empty()) return true;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderFillRects(renderer_, rowRects_.data(), static_cast<int>(rowRects_.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

// A fan about its first corner (as convex polygons are triangulated) whose outline is convex:
// each row meets the outline twice, so only the outline's edges are walked.
bool SdlRenderBackend::ConvexFanRows(const std::vector<SDL_Vertex>& v, int top, int bottom) {
  const size_t n = v.size() / 3;
  outline_.clear();
  outline_.push_back(v[0].position);
  outline_.push_back(v[1].position);
  for (size_t t = 0; t < n; ++t) {
    if (!SamePoint(v[3 * t].position, v[0].position)) return false;
    if (t > 0 && !SamePoint(v[3 * t + 1].position, v[3 * t - 1].position)) return false;
    outline_.push_back(v[3 * t + 2].position);
  }
  // Convex and simple: every turn the same way, and the height rises and falls once.
  const size_t m = outline_.size();
  int sign = 0, flips = 0, lastDy = 0;
  for (size_t i = 0; i < m; ++i) {
    const SDL_FPoint& a = outline_[i];
    const SDL_FPoint& b = outline_[(i + 1) % m];
    const SDL_FPoint& c = outline_[(i + 2) % m];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (s != 0) {
      if (sign != 0 && s != sign) return false;
      sign = s;
    }
    const int dy = b.y > a.y ? 1 : (b.y < a.y ? -1 : 0);
    if (dy != 0) {
      if (lastDy != 0 && dy != lastDy) ++flips;
      lastDy = dy;
    }
  }
  if (sign == 0 || flips > 2) return false;
  const int h = height(), w = width();
  for (size_t i = 0; i < m; ++i) {
    const SDL_FPoint& a = outline_[i];
    const SDL_FPoint& b = outline_[(i + 1) % m];
    int r0 = 0, r1 = 0;
    Rows(std::min(a.y, b.y), std::max(a.y, b.y), h, r0, r1);
    for (int r = r0; r < r1; ++r) {
      float x = 0;
      if (!Crossing(a, b, float(r) + 0.5f, x)) continue;
      RowSpan& s = rows_[static_cast<size_t>(r)];
      if (s.count == 0) {
        s = RowSpan{0, 0, 1, x};
      } else {
        int x0 = 0, x1 = 0;
        Columns(std::min(s.first, x), std::max(s.first, x), w, x0, x1);
        s = RowSpan{x0, x1, 2, 0};
      }
    }
  }
  for (int r = top; r < bottom; ++r) {
    RowSpan& s = rows_[static_cast<size_t>(r)];
    if (s.count == 1) s = RowSpan{};  // one crossing only: the row's centre grazes a corner
  }
  return true;
}

// Any triangle list: each row's spans in [top, bottom) must join into one, with no pixel
// counted twice.
bool SdlRenderBackend::TriangleRows(const std::vector<SDL_Vertex>& v, int top, int bottom) {
  const int h = height(), w = width();
  for (size_t t = 0; t < v.size(); t += 3) {
    const SDL_FPoint* p[3] = {&v[t].position, &v[t + 1].position, &v[t + 2].position};
    int r0 = 0, r1 = 0;
    Rows(std::min({p[0]->y, p[1]->y, p[2]->y}), std::max({p[0]->y, p[1]->y, p[2]->y}), h, r0, r1);
    for (int r = r0; r < r1; ++r) {
      const float yc = float(r) + 0.5f;
      float xl = INFINITY, xr = -INFINITY;
      for (int e = 0; e < 3; ++e) {
        float x = 0;
        if (!Crossing(*p[e], *p[(e + 1) % 3], yc, x)) continue;
        xl = std::min(xl, x);
        xr = std::max(xr, x);
      }
      if (!(xr > xl)) continue;
      int x0 = 0, x1 = 0;
      Columns(xl, xr, w, x0, x1);
      if (x1 <= x0) continue;
      RowSpan& s = rows_[static_cast<size_t>(r)];
      if (s.count == 0) {
        s = RowSpan{x0, x1, x1 - x0, 0};
      } else {
        s.x0 = std::min(s.x0, x0);
        s.x1 = std::max(s.x1, x1);
        s.count += x1 - x0;
      }
    }
  }
  for (int r = top; r < bottom; ++r) {
    const RowSpan& s = rows_[static_cast<size_t>(r)];
    if (s.count != 0 && s.count != s.x1 - s.x0) return false;  // a gap or an overlap in this row
  }
  return true;
}

void SdlRenderBackend::SubmitTriangles(const std::vector<Vertex2D>& tris) {
  if (tris.empty()) return;
  float h = float(height());
  std::vector<SDL_Vertex>& verts = verts_;
  verts.resize(tris.size());
  bool opaque = true;
  for (size_t i = 0; i < tris.size(); ++i) {
    const Vertex2D& v = tris[i];
    verts[i].position = {v.position.x, h - v.position.y};
    verts[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    verts[i].tex_coord = {0, 0};
    opaque = opaque && verts[i].color.a == 255;
  }
  // An opaque upright rectangle (walls, floors, panels, the sky's gradient) is drawn with
  // rectangle fills, one per pixel row for a gradient: the software renderer fills rows about
  // fifteen times faster than it rasterises two triangles.
  SDL_FRect box;
  SDL_Color top, bottom;
  if (opaque && UprightRectangle(verts, box, top, bottom)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (SameColour(top, bottom)) {
      SDL_SetRenderDrawColor(renderer_, top.r, top.g, top.b, 255);
      SDL_RenderFillRectF(renderer_, &box);
    } else {
      // Only the rows on the target: a sky may reach far past the screen.
      float from = std::max(box.y, 0.f), to = std::min(box.y + box.h, h);
      auto mix = [](Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); };
      for (float y = std::floor(from); y < to; y += 1) {
        float t = std::clamp((y + 0.5f - box.y) / box.h, 0.f, 1.f);
        SDL_SetRenderDrawColor(renderer_, mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), 255);
        SDL_FRect row{box.x, y, box.w, 1};
        SDL_RenderFillRectF(renderer_, &row);
      }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  if (opaque && OneColour(verts) && FillAsRows(verts, verts[0].color)) return;
  // Opaque shapes need no blending: without it the software renderer fills spans directly,
  // several times faster than blending every pixel.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Vec2 SdlRenderBackend::MeasureText(const std::string& text, float pixelHeight) {
  int px = FontPixels(pixelHeight);
  TTF_Font* f = Font(px);
  if (!f) return RenderBackend::MeasureText(text, pixelHeight);
  float scale = pixelHeight / float(px);
  int maxW = 0, lines = 0;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    int w = 0, hh = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &hh) == 0) maxW = std::max(maxW, w);
    ++lines;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return {float(maxW) * scale, float(TTF_FontLineSkip(f) * lines) * scale};
}

void SdlRenderBackend::SubmitText(const std::string& line, Vec2 origin, float pixelHeight, Color c, float rotationDeg,
                                  Vec2 pivot) {
  int px = FontPixels(pixelHeight);
  TTF_Font* f = Font(px);
  if (!f) return;
  auto key = std::make_pair(line, px);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
      Log::Warn("render: cannot render text: ", TTF_GetError());
      return;
    }
    CachedText ct;
    ct.tex = SDL_CreateTextureFromSurface(renderer_, s);
    ct.w = s->w;
    ct.h = s->h;
    SDL_FreeSurface(s);
    if (!ct.tex) return;
    SDL_SetTextureBlendMode(ct.tex, SDL_BLENDMODE_BLEND);
    it = texts_.emplace(key, ct).first;
  }
  CachedText& ct = it->second;
  ct.lastFrame = frame_;
  SDL_SetTextureColorMod(ct.tex, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(ct.tex, Byte(c.a));
  float h = float(height());
  float scale = pixelHeight / float(px);
  float tw = float(ct.w) * scale, th = float(ct.h) * scale;
  SDL_FRect dst{origin.x, h - (origin.y + th), tw, th};
  SDL_FPoint centre{pivot.x - dst.x, (h - pivot.y) - dst.y};
  SDL_RenderCopyExF(renderer_, ct.tex, nullptr, &dst, -rotationDeg, &centre, SDL_FLIP_NONE);
}

void SdlRenderBackend::ApplyClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect c{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(float(height()) - r->yMax())),
             std::max(0, static_cast<int>(std::ceil(r->width))), std::max(0, static_cast<int>(std::ceil(r->height)))};
  // SDL treats an empty clip as none; clip to a pixel off-screen instead.
  if (c.w == 0 || c.h == 0) c = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &c);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  int w = width(), h = height();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            SDL_SaveBMP(s, path.c_str()) == 0;
  if (!ok) Log::Error("render: screenshot to ", path, " failed: ", SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

void SdlRenderBackend::EndFrame() {
  if (!renderer_) return;
  if (!screenshotPath_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    screenshotOk_ = SaveScreenshot(screenshotPath_);
    screenshotPath_.clear();
  }
  SDL_RenderPresent(renderer_);
  // Past the limit, the textures drawn longest ago go until half the limit is left.
  if (texts_.size() > kTextCacheLimit) {
    std::vector<decltype(texts_)::iterator> old;
    for (auto it = texts_.begin(); it != texts_.end(); ++it)
      if (it->second.lastFrame < frame_) old.push_back(it);
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : old) {
      if (texts_.size() <= kTextCacheLimit / 2) break;
      SDL_DestroyTexture(it->second.tex);
      texts_.erase(it);
    }
  }
}

}  // namespace eng
