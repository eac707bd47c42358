#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
// The colour field of the object's first component of type T.
template <typename T>
Tween::ColorBinder FieldBinder() {
  return [](GameObject* go, Color*& field, LifeToken& alive) {
    T* c = go->GetComponent<T>();
    if (!c) return false;
    field = &c->color;
    alive = c->life();
    return true;
  };
}
}  // namespace

namespace Tween {
TweenHandle Color(SpriteRenderer* sr, eng::Color to, float d) {
  return sr ? Color(sr->gameObject(), &sr->color, sr->life(), to, d) : TweenHandle{};
}
TweenHandle Color(Graphic* g, eng::Color to, float d) {
  return g ? Color(g->gameObject(), &g->color, g->life(), to, d) : TweenHandle{};
}
TweenHandle Alpha(SpriteRenderer* sr, float to, float d) {
  return sr ? Alpha(sr->gameObject(), &sr->color, sr->life(), to, d) : TweenHandle{};
}
TweenHandle Alpha(Graphic* g, float to, float d) {
  return g ? Alpha(g->gameObject(), &g->color, g->life(), to, d) : TweenHandle{};
}
}  // namespace Tween

// What Color/Alpha on an object act on: its sprite, else its world text, else its interface
// graphic (image or text).
void RegisterDefaultColorBinders() {
  Tween::RegisterColorBinder(FieldBinder<SpriteRenderer>());
  Tween::RegisterColorBinder(FieldBinder<TextMesh>());
  Tween::RegisterColorBinder(FieldBinder<Graphic>());
}

}  // namespace eng
