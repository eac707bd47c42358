/*
 * Keeps one shared list of renderers in creation order. Each renderer remembers its slot, so its
 * destructor can null that entry without moving the others, and Compact later closes the gaps and
 * renumbers the slots. The generation counter moves on creation and destruction, which tells
 * holders of derived lists that theirs are stale.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
std::vector<Renderer*>& registry() {
  static std::vector<Renderer*> r;
  return r;
}
uint64_t g_generation = 0;
size_t g_holes = 0;
}  // namespace

Renderer::Renderer() {
  // Asking for the system creates it on demand; with no engine the renderer is still registered.
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
  auto& r = registry();
  slot_ = r.size();
  r.push_back(this);
  ++g_generation;
}

Renderer::~Renderer() {
  auto& r = registry();
  ++g_generation;
  if (slot_ < r.size() && r[slot_] == this) {
    r[slot_] = nullptr;
    ++g_holes;
  }
  // Trim trailing holes so a long run of create/destroy keeps the list short.
  while (!r.empty() && !r.back()) {
    r.pop_back();
    if (g_holes) --g_holes;
  }
}

const std::vector<Renderer*>& Renderer::All() { return registry(); }
uint64_t Renderer::Generation() { return g_generation; }

bool Renderer::isVisible() const {
  if (gameObject() && gameObject()->listensForVisibility()) return visible_;
  return SeenByACamera();
}

bool Renderer::SeenByACamera() const {
  if (!isActiveAndEnabled()) return false;
  static std::vector<Camera*> cams;
  Camera::LiveCameras(cams);
  if (cams.empty()) return false;
  Bounds b = bounds();
  for (Camera* c : cams)
    if (c->viewBounds().Intersects(b)) return true;
  return false;
}

// For example [A, null, C] becomes [A, C], and C's slot_ goes from 2 to 1.
void Renderer::Compact() {
  if (g_holes == 0) return;
  g_holes = 0;
  auto& r = registry();
  size_t w = 0;
  for (size_t i = 0; i < r.size(); ++i) {
    if (!r[i]) continue;
    r[w] = r[i];
    r[w]->slot_ = w;
    ++w;
  }
  r.resize(w);
}

}  // namespace eng
