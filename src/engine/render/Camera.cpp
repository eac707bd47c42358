/*
 * Converts points between world, viewport and screen space for orthographic cameras, and keeps a
 * list of the cameras that exist. The constructor adds a camera and the destructor removes it;
 * lookups pass the list through Live, since a listed camera may be disabled or marked destroyed.
 * World and screen points convert by way of viewport space, while worldToScreen folds the trip
 * into one affine map.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
std::vector<Camera*>& cameras() {
  static std::vector<Camera*> c;
  return c;
}
bool Live(const Camera* c) { return !c->destroyed() && c->isActiveAndEnabled(); }

// The camera's pose and extent, read once for any number of viewport points.
struct ViewFrame {
  Vec3 c;
  float halfW, halfH, cs, sn;
  explicit ViewFrame(const Camera& cam) {
    const Transform* t = cam.transform();
    c = t->position();
    halfH = cam.orthographicSize;
    halfW = cam.orthographicSize * cam.aspect();
    float rad = t->eulerZ() * Mathf::Deg2Rad;
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  // Stretches 0..1 to -half..+half, turns the result by the camera's angle and adds its position.
  // With halfW 10, viewport (1, 0.5) is local (10, 0); a camera turned by 90 degrees puts it 10
  // units above its centre.
  Vec2 World(float vx, float vy) const {
    Vec2 local{(vx * 2 - 1) * halfW, (vy * 2 - 1) * halfH};
    return {c.x + local.x * cs - local.y * sn, c.y + local.x * sn + local.y * cs};
  }
};
}  // namespace

Camera::Camera() {
  cameras().push_back(this);
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
}
Camera::~Camera() {
  auto& c = cameras();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// Returns null when no camera is live, so callers must check.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : cameras()) {
    if (!Live(c)) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : cameras())
    if (Live(c)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Camera::LiveCameras(std::vector<Camera*>& out) {
  out.clear();
  for (Camera* c : cameras())
    if (Live(c)) out.push_back(c);
}

float Camera::aspect() const { return Screen::aspect(); }

float Camera::pixelsPerUnit() const {
  // A height of 720 and a size of 5 give 720 / 10 = 72. The fallback avoids a division by zero.
  return orthographicSize > 0 ? Screen::height() / (2 * orthographicSize) : 1.f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 p) const {
  ViewFrame f(*this);
  Vec2 w = f.World(p.x, p.y);
  return {w.x, w.y, f.c.z + p.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
  const Transform* t = transform();
  Vec3 c = t->position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  Vec2 d{p.x - c.x, p.y - c.y};
  // The negated angle undoes the turn made in ViewFrame::World.
  float rad = -t->eulerZ() * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Vec2 local{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
  // A view without extent puts the point at the middle instead of dividing by zero.
  float vx = halfW > 0 ? (local.x / halfW + 1) * 0.5f : 0.5f;
  float vy = halfH > 0 ? (local.y / halfH + 1) * 0.5f : 0.5f;
  return {vx, vy, p.z - c.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 p) const {
  return {p.x / float(Screen::width()), p.y / float(Screen::height()), p.z};
}
Vec3 Camera::ViewportToScreenPoint(Vec3 p) const {
  return {p.x * float(Screen::width()), p.y * float(Screen::height()), p.z};
}
Vec3 Camera::ScreenToWorldPoint(Vec3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }
Vec3 Camera::WorldToScreenPoint(Vec3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

WorldToScreenMap Camera::worldToScreen() const {
  WorldToScreenMap m;
  float ppu = pixelsPerUnit();
  float deg = transform()->eulerZ();
  float r = -deg * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  Vec3 c = transform()->position();
  m.m00 = ppu * cs;
  m.m01 = -ppu * sn;
  m.m10 = ppu * sn;
  m.m11 = ppu * cs;
  // The shift makes the camera's position land mid-screen: unrotated at x = 2, with 72 pixels per
  // unit and a width of 1280, it is 640 - 144 = 496, and 72 * 2 + 496 = 640.
  m.tx = Screen::width() * 0.5f - (m.m00 * c.x + m.m01 * c.y);
  m.ty = Screen::height() * 0.5f - (m.m10 * c.x + m.m11 * c.y);
  m.pixelsPerUnit = ppu;
  m.rotationDeg = deg;
  return m;
}

Bounds Camera::viewBounds() const {
  Bounds b = Bounds::Empty();
  ViewFrame f(*this);  // every frame's visibility pass asks: the pose is read once
  // Two opposite corners would not bound a rotated view. Turned by 90 degrees, a 20 x 10 view
  // gives a box 10 wide and 20 high.
  for (Vec2 v : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) b.Encapsulate(f.World(v.x, v.y));
  return b;
}

}  // namespace eng
