#include "match/effects/EffectPrefabParts.h"

#include <utility>

#include "match/effects/ColisionAera.h"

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

Rigidbody2D* AddEffectBody(GameObject* go, float mass, BodyType type) {
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetBodyType(type);
  rb->SetMass(mass);
  rb->SetGravityScale(0);
  return rb;
}

CircleCollider2D* AddCircle(GameObject* go, float diameter, bool trigger) {
  auto* c = go->AddComponent<CircleCollider2D>();
  c->SetRadius(diameter * 0.5f);
  c->SetTrigger(trigger);
  return c;
}

}  // namespace game
