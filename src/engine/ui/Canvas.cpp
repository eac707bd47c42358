/*
 * Sizes and places interface canvases and converts points between screen pixels and world space. A
 * root canvas derives its scale factor from the screen and the reference resolution, and
 * UpdateRootTransform writes it to the transform, through the camera view when there is one.
 * Nested canvases take the factor from their outermost canvas and their size from their own
 * rectangle. Awake registers the canvas with the interface system and OnDestroy takes it out.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Canvas::SetWorldCamera(std::function<CanvasCameraView()> view) {
  view_ = std::move(view);
  // An empty function leaves the mode as it was, so the camera overload sets overlay mode itself
  // when given null.
  if (view_) renderMode = CanvasRenderMode::ScreenSpaceCamera;
  UpdateRootTransform();
}

void Canvas::SetWorldCamera(Camera* cam) {
  if (!cam) {
    SetWorldCamera(std::function<CanvasCameraView()>{});
    renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    UpdateRootTransform();
    return;
  }
  Ref<Camera> ref(cam);
  SetWorldCamera([ref]() -> CanvasCameraView {
    Camera* c = ref.get();
    // Once the camera is gone the canvas falls back to the default view, with a half height of 5.
    if (!c) return {};
    return {c->transform()->position().xy(), c->orthographicSize};
  });
}

bool Canvas::isRootCanvas() const {
  Transform* p = transform()->parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

// Climbs to the top instead of stopping at the first canvas found, so the outermost one wins.
Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (Canvas* up = p->gameObject()->GetComponent<Canvas>()) c = up;
  return c;
}

static Vec2 Screen() { return Engine::Exists() ? UiSystem::Get().screenSize() : Vec2{1280, 720}; }

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
  Vec2 s = Screen();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.x <= 0 || s.y <= 0) return 1;
  // Blending logarithms makes doubling and halving weigh the same. A 2560x720 screen over 1280x720
  // gives lw = 1 and lh = 0; a match of 0.5 yields 2^0.5, about 1.41.
  float lw = std::log2(s.x / referenceResolution.x);
  float lh = std::log2(s.y / referenceResolution.y);
  float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
  return std::pow(2.f, lw + (lh - lw) * m);
}

Vec2 Canvas::size() const {
  if (!isRootCanvas()) {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->size() : Vec2{};
  }
  float f = scaleFactor();
  return Screen() / f;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  if (renderMode == CanvasRenderMode::ScreenSpaceCamera && view_) {
    CanvasCameraView v = view_();
    Vec2 s = Screen();
    // World units per pixel: a half height of 5 on 720 pixels gives 10/720, so the top edge, 360
    // pixels above the centre, lands 5 units above the camera.
    float k = s.y > 0 ? 2 * v.orthographicSize / s.y : 1;
    return v.position + (screen - s * 0.5f) * k;
  }
  return screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  if (renderMode == CanvasRenderMode::ScreenSpaceCamera && view_) {
    CanvasCameraView v = view_();
    Vec2 s = Screen();
    float k = v.orthographicSize > 0 ? s.y / (2 * v.orthographicSize) : 1;
    return s * 0.5f + (world - v.position) * k;
  }
  return world;
}

void Canvas::UpdateRootTransform() {
  if (!isRootCanvas()) return;
  Transform* t = transform();
  Vec2 s = Screen();
  float f = scaleFactor();
  Vec3 pos{s.x / 2, s.y / 2, 0};
  float k = f;
  if (renderMode == CanvasRenderMode::ScreenSpaceCamera && view_) {
    CanvasCameraView v = view_();
    pos = {v.position.x, v.position.y, 0};
    // World units per canvas unit. At 1080 pixels, factor 1.5 and half height 5 this is 10 * 1.5 /
    // 1080, so 720 canvas units fill the 10 units of view.
    k = s.y > 0 ? 2 * v.orthographicSize * f / s.y : 1;
  }
  if (t->position() != pos) t->SetPosition(pos);
  if (t->localEulerZ() != 0) t->SetLocalEulerZ(0);
  Vec3 sc{k, k, 1};
  if (t->localScale() != sc) t->SetLocalScale(sc);
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  UiSystem::Get().AddCanvas(this);
  UpdateRootTransform();
}

void Canvas::OnDestroy() {
  // The engine or the interface system may already be gone when the canvas is destroyed.
  if (Engine::Exists())
    if (auto* ui = Engine::Get().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
}

void Canvas::ForceUpdateCanvases() {
  if (Engine::Exists()) UiSystem::Get().SyncLayout();
}

Canvas* CreateCanvas(Scene& scene, const std::string& name, Vec2 referenceResolution) {
  GameObject* go = scene.CreateGameObject(name);
  go->SetLayer(5);
  auto* rt = go->AddComponent<RectTransform>();
  rt->pivot = {0.5f, 0.5f};
  auto* c = go->AddComponent<Canvas>();
  c->referenceResolution = referenceResolution;
  // The scale factor depends on the reference resolution, so the root is placed after that is set.
  c->UpdateRootTransform();
  return c;
}

RectTransform* CreateUiObject(Scene& scene, const std::string& name, RectTransform* parent, Vec2 size,
                              Vec2 anchoredPosition) {
  GameObject* go = scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
  go->SetLayer(5);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

}  // namespace eng
