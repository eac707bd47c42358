#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
std::vector<Renderer*>& registry() {
  static std::vector<Renderer*> r;
  return r;
}
}  // namespace

Renderer::Renderer() {
  if (Engine::Exists()) Engine::Get().GetSystem<RenderSystem>();
  auto& r = registry();
  slot_ = r.size();
  r.push_back(this);
}

Renderer::~Renderer() {
  auto& r = registry();
  if (slot_ < r.size() && r[slot_] == this) r[slot_] = nullptr;
  // Trim trailing holes so a long run of create/destroy keeps the list short.
  while (!r.empty() && !r.back()) r.pop_back();
}

const std::vector<Renderer*>& Renderer::All() { return registry(); }

void Renderer::Compact() {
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
