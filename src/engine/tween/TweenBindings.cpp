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
  return [](GameObject* go, std::function<Color()>& get, std::function<void(Color)>& set) {
    T* c = go->GetComponent<T>();
    if (!c) return false;
    Ref<T> ref(c);
    get = [ref] { return ref ? ref->color : Color{}; };
    set = [ref](Color col) {
      if (ref) ref->color = col;
    };
    return true;
  };
}
}  // namespace

// What Color/Alpha on an object act on: its sprite, else its world text, else its interface
// graphic (image or text).
void RegisterDefaultColorBinders() {
  Tween::RegisterColorBinder(FieldBinder<SpriteRenderer>());
  Tween::RegisterColorBinder(FieldBinder<TextMesh>());
  Tween::RegisterColorBinder(FieldBinder<Graphic>());
}

}  // namespace eng
