#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace eng {

// What Color/Alpha on an object act on: its interface graphic (image or text).
void RegisterDefaultColorBinders() {
  Tween::RegisterColorBinder([](GameObject* go, std::function<Color()>& get, std::function<void(Color)>& set) {
    Graphic* g = go->GetComponent<Graphic>();
    if (!g) return false;
    Ref<Graphic> ref(g);
    get = [ref] { return ref ? ref->color : Color{}; };
    set = [ref](Color c) {
      if (ref) ref->color = c;
    };
    return true;
  });
}

}  // namespace eng
