#pragma once
// Pieces the effect templates are made of.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/common/GameCommon.h"

namespace game {

class ColisionAera;

/// A body for an effect: `mass` kg, no gravity.
Rigidbody2D* AddEffectBody(GameObject* go, float mass, BodyType type = BodyType::Dynamic);
/// A circle collider of `diameter` units.
CircleCollider2D* AddCircle(GameObject* go, float diameter, bool trigger);

/// A shape sprite on `go`: `s` in `c`, drawn at `order`.
SpriteRenderer* AddShapeSprite(GameObject* go, Sprite s, Color c, int order);
/// A damage area on `go` dealing `damage` to every side but team 0 (templates are authored for
/// team 0), off until its effect switches it on.
ColisionAera* AddOthersArea(GameObject* go, float damage);

/// A copy of template `base` named `name` that hides itself `life` physics steps after it is
/// shown; switched off. Null when `base` is not a template.
GameObject* VariantWithLife(Scene& s, const char* base, const char* name, int life);

}  // namespace game
