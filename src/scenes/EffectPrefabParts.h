#pragma once
// Pieces the effect templates are made of.
#include "engine/render/SpriteRenderer.h"
#include "match/GameCommon.h"

namespace game {

class ColisionAera;

/// A shape sprite on `go`: `s` in `c`, drawn at `order`.
SpriteRenderer* AddShapeSprite(GameObject* go, Sprite s, Color c, int order);
/// Templates are authored for team 0: the area hits every side but team 0.
void HitOthers(ColisionAera* a);

}  // namespace game
