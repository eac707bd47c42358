/*
 * Turns the public 2D calls into triangle lists and single text lines for a concrete back end.
 * Each shape is built in scratch_, counted as one draw call and then submitted. The shapes share
 * scratch_ and overwrite it, so a back end must use or copy the list before SubmitTriangles
 * returns. Clips form a stack whose top is passed to ApplyClip on each push and pop. BeginFrame
 * empties that stack and resets the count, so it has to come before the frame's drawing.
 */
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Geometry.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
Bounds BoxOf(const std::vector<Vec2>& pts) {
  Bounds b = Bounds::Empty();
  for (Vec2 p : pts) b.Encapsulate(p);
  return b;
}
Vec2 Rotate(Vec2 v, float deg) { return Vec2::Rotate(v, deg); }
}  // namespace

bool RenderBackend::BeginFrame() {
  drawCalls_ = 0;
  clips_.clear();
  // The screen size is only a starting value: OnBeginFrame runs last so that a back end can
  // replace it through SetTargetSize.
  width_ = Screen::width();
  height_ = Screen::height();
  return OnBeginFrame();
}

void RenderBackend::Count(int kind, Color c, const Bounds& box, const std::string& text) {
  ++drawCalls_;
  OnDrawCall(kind, c, box, text);
}

void RenderBackend::FillTriangles(const std::vector<Vertex2D>& tris) {
  if (tris.size() < 3) return;
  Bounds b = Bounds::Empty();
  for (auto& v : tris) b.Encapsulate(v.position);
  // A trailing partial triangle is dropped: eight vertices become six. Working on a copy also lets
  // the colours be clamped without touching the caller's list.
  scratch_.assign(tris.begin(), tris.end() - static_cast<long>(tris.size() % 3));
  for (auto& v : scratch_) v.color = v.color.clamped();
  Count(int(DrawKind::Triangles), scratch_.front().color, b);
  SubmitTriangles(scratch_);
}

void RenderBackend::FillRect(const Rect& r, Color c) {
  c = c.clamped();
  Vec2 a{r.x, r.y}, b{r.x + r.width, r.y}, d{r.x, r.y + r.height}, e{r.x + r.width, r.y + r.height};
  // Two triangles share the diagonal from a, the lower left, to e, the upper right.
  scratch_ = {{a, c}, {b, c}, {e, c}, {a, c}, {e, c}, {d, c}};
  Count(int(DrawKind::Rect), c, Bounds{a, e});
  SubmitTriangles(scratch_);
}

void RenderBackend::FillRotatedRect(Vec2 center, Vec2 size, float deg, Color c) {
  c = c.clamped();
  Vec2 h = size * 0.5f;
  // Corners are turned around the origin before being moved to the centre, so the rectangle spins
  // about its own middle.
  std::vector<Vec2> q = {center + Rotate({-h.x, -h.y}, deg), center + Rotate({h.x, -h.y}, deg),
                         center + Rotate({h.x, h.y}, deg), center + Rotate({-h.x, h.y}, deg)};
  scratch_ = {{q[0], c}, {q[1], c}, {q[2], c}, {q[0], c}, {q[2], c}, {q[3], c}};
  Count(int(DrawKind::Rect), c, BoxOf(q));
  SubmitTriangles(scratch_);
}

void RenderBackend::FillCircle(Vec2 center, float radius, Color c) {
  // Written as a negated test so that a NaN radius is rejected too.
  if (!(radius > 0)) return;
  c = c.clamped();
  std::vector<Vec2> ring;
  geom::EllipseOutline(center, {radius, radius}, geom::CircleSegments(radius), ring);
  scratch_.clear();
  // A fan around the centre; the modulo joins the last outline point to the first.
  for (size_t i = 0; i < ring.size(); ++i) {
    scratch_.push_back({center, c});
    scratch_.push_back({ring[i], c});
    scratch_.push_back({ring[(i + 1) % ring.size()], c});
  }
  Count(int(DrawKind::Circle), c, Bounds{center - Vec2{radius, radius}, center + Vec2{radius, radius}});
  SubmitTriangles(scratch_);
}

void RenderBackend::FillPolygon(const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3) return;
  c = c.clamped();
  std::vector<Vec2> tris;
  // A simple fan from one corner would spill outside a concave outline, so the polygon is cut up
  // properly first.
  geom::Triangulate(points, tris);
  scratch_.clear();
  for (Vec2 p : tris) scratch_.push_back({p, c});
  Count(int(DrawKind::Polygon), c, BoxOf(points));
  SubmitTriangles(scratch_);
}

void RenderBackend::DrawLine(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = (b - a).normalized();
  if (d == Vec2{} || !(width > 0)) return;
  c = c.clamped();
  Vec2 n = Vec2::Perpendicular(d) * (width * 0.5f);
  std::vector<Vec2> q = {a - n, b - n, b + n, a + n};
  scratch_ = {{q[0], c}, {q[1], c}, {q[2], c}, {q[0], c}, {q[2], c}, {q[3], c}};
  Count(int(DrawKind::Line), c, BoxOf(q));
  SubmitTriangles(scratch_);
}

void RenderBackend::DrawPolyline(const std::vector<Vec2>& pts, const std::vector<float>& widths,
                                 const std::vector<Color>& colors, bool loop) {
  size_t n = pts.size();
  // The loops below index all three lists by point, so a size mismatch draws nothing.
  if (n < 2 || widths.size() != n || colors.size() != n) return;
  // Offset each point along the mean of its neighbouring segment normals (a mitre, capped).
  std::vector<Vec2> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
    // In a loop the modulo wraps, making point n - 1 the one before point 0. An open end gets a
    // zero vector for its missing side, which leaves the other segment's normal to decide the
    // offset.
    Vec2 dPrev = hasPrev ? (pts[i] - pts[(i + n - 1) % n]).normalized() : Vec2{};
    Vec2 dNext = hasNext ? (pts[(i + 1) % n] - pts[i]).normalized() : Vec2{};
    Vec2 nPrev = Vec2::Perpendicular(dPrev), nNext = Vec2::Perpendicular(dNext);
    Vec2 m = (nPrev + nNext).normalized();
    // The normals cancel out where the line doubles straight back, so one segment's own normal
    // stands in for the mean.
    if (m == Vec2{}) m = nNext == Vec2{} ? nPrev : nNext;
    float cosHalf = Vec2::Dot(m, nNext == Vec2{} ? nPrev : nNext);
    // Dividing by the cosine of half the turn keeps the strip equally wide around a corner: a
    // 90-degree turn gives 1 / 0.707 = 1.41. From 120 degrees on the factor stays at 2, otherwise
    // sharp corners would grow into endless spikes.
    float scale = cosHalf > 0.5f ? 1.f / cosHalf : 2.f;
    Vec2 off = m * (std::max(0.f, widths[i]) * 0.5f * scale);
    left[i] = pts[i] + off;
    right[i] = pts[i] - off;
  }
  scratch_.clear();
  // A loop has one segment more, from the last point to the first: four points give four segments
  // instead of three.
  size_t segs = loop ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    size_t j = (i + 1) % n;
    Color ci = colors[i].clamped(), cj = colors[j].clamped();
    scratch_.push_back({left[i], ci});
    scratch_.push_back({right[i], ci});
    scratch_.push_back({right[j], cj});
    scratch_.push_back({left[i], ci});
    scratch_.push_back({right[j], cj});
    scratch_.push_back({left[j], cj});
  }
  Bounds b = BoxOf(left);
  b.Encapsulate(BoxOf(right));
  Count(int(DrawKind::Polyline), colors.front().clamped(), b);
  SubmitTriangles(scratch_);
}

Vec2 RenderBackend::MeasureText(const std::string& text, float pixelHeight) {
  // Without a font: DejaVu Sans averages about 0.6 em per character.
  size_t longest = 0, cur = 0, lines = 1;
  for (char ch : text) {
    if (ch == '\n') {
      longest = std::max(longest, cur);
      cur = 0;
      ++lines;
    } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
      // Counts code points, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
      // passed over, so an accented letter stored in two bytes counts once.
      ++cur;
    }
  }
  // The last line has no newline after it, so its length is compared here.
  longest = std::max(longest, cur);
  return {0.6f * pixelHeight * float(longest), pixelHeight * 1.17f * float(lines)};
}

void RenderBackend::DrawText(const std::string& text, Vec2 pos, float pixelHeight, Color c, TextAnchor anchor,
                             float rotationDeg) {
  if (text.empty() || !(pixelHeight > 0)) return;
  c = c.clamped();
  std::vector<std::string> lines;
  size_t start = 0;
  // Empty pieces stay in the list, including one after a final newline, so the number of lines
  // agrees with the count in MeasureText above.
  for (;;) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  Vec2 box = MeasureText(text, pixelHeight);
  // The enum runs in rows of three, so the remainder is the column and the quotient the row:
  // MiddleRight is 5, giving fx = 1 and fy = 0.5. Reordering TextAnchor would break this.
  int a = static_cast<int>(anchor);
  float fx = (a % 3) * 0.5f;          // 0 left, 0.5 centre, 1 right
  float fy = 1.f - (a / 3) * 0.5f;    // 1 upper, 0.5 middle, 0 lower
  Vec2 lowerLeft = pos - Vec2{box.x * fx, box.y * fy};
  float lineH = box.y / float(lines.size());
  Bounds b{lowerLeft, lowerLeft + box};
  Count(int(DrawKind::Text), c, b, text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line is not submitted but still takes up its row, since rows are placed by index:
    // with y up, the first of three lines sits two line heights above the box's bottom.
    if (lines[i].empty()) continue;
    float w = MeasureText(lines[i], pixelHeight).x;
    // Each line aligned within the box like the anchor's column.
    Vec2 origin{lowerLeft.x + (box.x - w) * fx, lowerLeft.y + lineH * float(lines.size() - 1 - i)};
    // Every line gets the same pivot, so rotated text turns as one block.
    SubmitText(lines[i], origin, pixelHeight, c, rotationDeg, pos);
  }
}

void RenderBackend::PushClip(const Rect& r) {
  Rect c = r;
  if (!clips_.empty()) {
    const Rect& o = clips_.back();
    // The top of the stack is already cut to the clips beneath it, so comparing with it alone is
    // enough. An outer span of 0 to 100 and an inner one of 80 to 150 leave 80 to 100; clips that
    // don't meet get size zero, not a negative one.
    float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
    float x1 = std::min(o.xMax(), r.xMax()), y1 = std::min(o.yMax(), r.yMax());
    c = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(c);
  ApplyClip(&clips_.back());
}

void RenderBackend::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  // Null tells the back end that no clip remains.
  ApplyClip(clips_.empty() ? nullptr : &clips_.back());
}

bool NullRenderBackend::OnBeginFrame() {
  records_.clear();
  ++framesBegun;
  return true;
}

void NullRenderBackend::OnDrawCall(int kind, Color c, const Bounds& box, const std::string& text) {
  if (recording) records_.push_back({static_cast<DrawKind>(kind), c, box, text});
}

}  // namespace eng
