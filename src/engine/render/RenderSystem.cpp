/*
 * Takes renderers through a frame: Frame simulates them, and LateFrame compacts the renderer list,
 * reports visibility changes and draws. Simulation and visibility work from cached lists, which
 * RefreshLists rebuilds when the renderer generation or the count of added visibility listeners
 * has moved. Draw goes through the cameras in turn and then runs the overlays on top. A
 * NullRenderBackend fills in when no backend is given, so backend_ can be used without a null
 * check.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> b) {
  backend_ = b ? std::move(b) : std::make_unique<NullRenderBackend>();
}

int RenderSystem::AddOverlay(int order, OverlayFn fn) {
  int id = nextOverlay_++;
  overlays_.push_back({id, order, std::move(fn)});
  // Stable, so overlays of equal order run in the order they were added.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::RemoveOverlay(int id) {
  overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [&](const Overlay& o) { return o.id == id; }),
                  overlays_.end());
}

void RenderSystem::RefreshLists() {
  uint64_t gen = Renderer::Generation(), adds = GameObject::visibilityListenerAdds();
  // Unchanged counters spare a scan of all renderers. A renderer that Frame has dropped from
  // simulating_ comes back only through a rebuild.
  if (gen == seenGeneration_ && adds == seenListenerAdds_) return;
  seenGeneration_ = gen;
  seenListenerAdds_ = adds;
  simulating_.clear();
  listening_.clear();
  for (Renderer* r : Renderer::All()) {
    if (!r || r->destroyed()) continue;
    if (r->simulates_) simulating_.push_back(r);
    if (r->gameObject() && r->gameObject()->listensForVisibility()) listening_.push_back(r);
  }
}

void RenderSystem::Frame(float dt, float) {
  double now = Engine::Get().time().time;
  RefreshLists();
  // Renderers made meanwhile join at the next refresh; those with nothing to simulate leave.
  size_t w = 0;
  for (size_t i = 0; i < simulating_.size(); ++i) {
    // The list is compacted in place: w never passes i, so a kept pointer only overwrites a slot
    // already visited.
    Renderer* r = simulating_[i];
    if (r->destroyed()) continue;
    r->Simulate(now, dt);
    if (r->simulates_) simulating_[w++] = r;
  }
  simulating_.resize(w);
}

void RenderSystem::LateFrame() {
  Renderer::Compact();
  // Callbacks run before drawing, so what they change can show in the same frame.
  UpdateVisibility();
  Draw();
}

void RenderSystem::UpdateVisibility() {
  std::vector<Bounds>& views = views_;
  views.clear();
  Camera::LiveCameras(liveCams_);
  for (Camera* c : liveCams_) views.push_back(c->viewBounds());
  RefreshLists();
  // A snapshot: callbacks may create renderers (seen from the next frame on) or destroy them
  // (flagged now, freed at the sweep).
  visitList_.assign(listening_.begin(), listening_.end());
  for (Renderer* r : visitList_) {
    if (r->destroyed()) continue;
    GameObject* go = r->gameObject();
    // Stays false for a disabled renderer, and for all of them when there is no live camera.
    bool seen = false;
    if (r->isActiveAndEnabled()) {
      Bounds b = r->bounds();
      for (const Bounds& v : views)
        if (v.Intersects(b)) {
          seen = true;
          break;
        }
    }
    // Only a change is reported, and the new state is stored before the callbacks run.
    if (seen == r->visible_) continue;
    r->visible_ = seen;
    const auto& comps = go->components();
    // The size is read again on each pass because a callback may add components, which could
    // invalidate iterators.
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (c->destroyed()) continue;
      if (seen)
        c->OnBecameVisible();
      else
        c->OnBecameInvisible();
    }
  }
}

void RenderSystem::Draw() {
  drawn_.clear();
  RenderBackend& be = *backend_;
  // Refusing the frame skips the overlays and EndFrame too, and leaves drawn_ empty.
  if (!be.BeginFrame()) return;
  // Only the camera pass depends on this; overlays still run when nothing is drawn.
  if (be.drawsAnything()) {
    std::vector<Camera*> cams = Camera::allCameras();
    if (cams.empty()) be.Clear(Color::black());
    struct Item {
      const Renderer* r;
      int order;
      float z;
      size_t seq;
    };
    std::vector<Item> items;
    const auto& all = Renderer::All();
    for (Camera* cam : cams) {
      if (cam->clearFlags == CameraClear::SolidColor) be.Clear(cam->backgroundColor);
      Bounds view = cam->viewBounds();
      items.clear();
      for (size_t i = 0; i < all.size(); ++i) {
        const Renderer* r = all[i];
        if (!r || r->destroyed() || !r->isActiveAndEnabled()) continue;
        if (!view.Intersects(r->bounds())) continue;
        items.push_back({r, r->sortingOrder, r->transform()->position().z, i});
      }
      // Later items paint over earlier ones. With order and z of (0, 5), (0, 2) and (1, 9), they
      // are drawn in just that sequence. Ties fall back to the place in the renderer list, because
      // std::sort alone doesn't keep equal items in order.
      std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
      });
      for (const Item& it : items) {
        it.r->Draw(be, *cam);
        // A renderer seen by two cameras is listed twice.
        drawn_.push_back(it.r);
      }
    }
    // Index loop: an overlay may add or remove overlays.
    for (size_t i = 0; i < overlays_.size(); ++i) {
      // Called through a copy, since an overlay that changes overlays_ could otherwise move or
      // destroy the function while it is running.
      OverlayFn fn = overlays_[i].fn;
      if (fn) fn(be);
    }
  }
  be.EndFrame();
}

}  // namespace eng
