#include "editor/editing/SkyMarker.h"

#include "engine/render/Camera.h"

namespace game {

void backgroundTile::Start() {
  Invoke("setColors", 0.04f, [this] { setColors(); });
}

void backgroundTile::setColors() {
  const Vec3 p = transform()->position();
  const Vec3 s = transform()->localScale();
  col = Color(p.x, p.y, s.x, 1);
  if (top)
    if (Camera* c = Camera::main()) c->backgroundColor = col;
}

}  // namespace game
