#pragma once
// Keeps an element's picture in proportion while the element is stretched: the picture is
// drawn at the stretched size instead of being scaled with it. Switched off in a match once
// the level is built.
#include "match/common/GameCommon.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class adaptSprite : public Component {
 public:
  SpriteRenderer* sprite = nullptr;
  Vec2 spriteSize{1, 1};        // its draw size at creation
  Transform* parent = nullptr;  // the stretched element
  float sizeMod = 1;            // scale of the picture

  void Awake() override;
  void Update() override;

 private:
  Vec3 seen_{0, 0, 0};  // the parent's scale last applied
};

/// Switches off every picture keeper of `scene`.
void StopSpriteAdapters(Scene& scene);

}  // namespace game
