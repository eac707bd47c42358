#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {
// Reads and writes a component's `color` while it lives.
template <typename T>
void Accessors(T* c, std::function<Color()>& get, std::function<void(Color)>& set) {
  Ref<T> ref(c);
  get = [ref] { return ref ? ref->color : Color{}; };
  set = [ref](Color col) {
    if (ref) ref->color = col;
  };
}

// The colour field of the object's first component of type T.
template <typename T>
Tween::ColorBinder FieldBinder() {
  return [](GameObject* go, std::function<Color()>& get, std::function<void(Color)>& set) {
    T* c = go->GetComponent<T>();
    if (!c) return false;
    Accessors(c, get, set);
    return true;
  };
}

// Hands `c`'s colour accessors to the tween maker `make`, on its object; nothing when null.
template <typename T, typename Make>
TweenHandle OnColour(T* c, Make make) {
  if (!c) return {};
  std::function<Color()> get;
  std::function<void(Color)> set;
  Accessors(c, get, set);
  return make(c->gameObject(), get, set);
}
}  // namespace

namespace Tween {
TweenHandle Color(SpriteRenderer* sr, eng::Color to, float d) {
  return OnColour(sr, [&](GameObject* go, auto& get, auto& set) { return Color(go, get, set, to, d); });
}
TweenHandle Color(Graphic* g, eng::Color to, float d) {
  return OnColour(g, [&](GameObject* go, auto& get, auto& set) { return Color(go, get, set, to, d); });
}
TweenHandle Alpha(SpriteRenderer* sr, float to, float d) {
  return OnColour(sr, [&](GameObject* go, auto& get, auto& set) { return Alpha(go, get, set, to, d); });
}
TweenHandle Alpha(Graphic* g, float to, float d) {
  return OnColour(g, [&](GameObject* go, auto& get, auto& set) { return Alpha(go, get, set, to, d); });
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
