#include "editor/tiles/adaptSprite.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "match/flow/GameBegin.h"

namespace game {

void adaptSprite::Awake() {
  if (sprite) spriteSize = sprite->size();
}

void adaptSprite::Update() {
  if (!parent || !sprite) return;
  Vec3 s = parent->localScale();
  if (s.x == seen_.x && s.y == seen_.y && s.z == seen_.z) return;  // nothing changed
  seen_ = s;
  if (s.x == 0 || s.y == 0) return;
  transform()->SetLocalScale(Vec3{sizeMod / s.x, sizeMod / s.y, sizeMod});
  // Drawn at the size it covers (a mirrored element keeps a picture of positive size).
  sprite->SetSize(Vec2{spriteSize.x * std::fabs(s.x), spriteSize.y * std::fabs(s.y)});
}

void StopSpriteAdapters(Scene& scene) {
  for (adaptSprite* a : scene.FindObjectsOfType<adaptSprite>(true)) a->SetEnabled(false);
}

namespace {
const bool kHooked = (GameBegin::stopSpriteAdapters = &StopSpriteAdapters, true);
}  // namespace

}  // namespace game
