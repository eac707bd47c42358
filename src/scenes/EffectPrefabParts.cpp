/*
 * Puts a coloured shape on an effect object, and sets a contact area to hit red, green and purple
 * but not blue.
 */
#include "scenes/EffectPrefabParts.h"

#include <utility>

#include "match/ColisionAera.h"

namespace game {

SpriteRenderer* AddShapeSprite(GameObject* go, Sprite s, Color c, int order) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(s);
  sr->color = c;
  sr->sortingOrder = order;
  return sr;
}

void HitOthers(ColisionAera* a) {
  a->ContactBlue = false;
  a->ContactRed = a->ContactGreen = a->ContactPurple = true;
}

}  // namespace game
