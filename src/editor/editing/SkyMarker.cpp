/*
 * Turns a marker's transform into one end of the sky gradient, with red and green in its position
 * and blue in its x scale. Start looks up the gradient and the camera, then a short delay leads to
 * setColors.
 */
#include "editor/editing/SkyMarker.h"

#include "editor/editing/EditorManag.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "match/flow/EditedLevelObjects.h"
#include "match/state/GameManager.h"

namespace game {

void backgroundTile::Awake() { Gmanag = GameManager::instance; }

void backgroundTile::Start() {
  Bind();
  Invoke("setColors", 0.04f, [this] { setColors(); });
}

// Looks up only what is still empty, so the call from setColors can find what Start did not.
void backgroundTile::Bind() {
  if (!bg)
    if (GameObject* g = scene()->Find(kSkyGradientObject)) bg = Ref<eng::LineRenderer>(g->GetComponent<eng::LineRenderer>());
  if (!cam) cam = Ref<eng::Camera>(Camera::main());
  if (!Emanag && Gmanag && Gmanag->Mode == GameMode::kEditor) Emanag = Ref<EditorManag>(FindObjectOfType<EditorManag>());
}

void backgroundTile::Apply(Color c) {
  col = c;
  if (top) {
    if (eng::LineRenderer* l = bg.get()) l->startColor = c;
    if (eng::Camera* k = cam.get()) k->backgroundColor = c;
  }
  if (bot)
    if (eng::LineRenderer* l = bg.get()) l->endColor = c;
}

void backgroundTile::setColors() {
  Bind();
  const Vec3 p = transform()->position();
  const Vec3 s = transform()->localScale();
  Apply(Color(p.x, p.y, s.x, 1));
}

void backgroundTile::OnDestroy() {
  // Bind fills `Emanag` in editor mode only, so a marker removed in a match changes nothing.
  if (EditorManag::WhileAlive(Emanag)) Apply(defaultCol);
}

}  // namespace game
