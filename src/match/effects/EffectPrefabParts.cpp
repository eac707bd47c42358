/*
 * Small builders that each add one configured component to an object and return it, plus a helper
 * that derives a new template from a registered one by changing its name and life.
 */
#include "match/effects/EffectPrefabParts.h"

#include <utility>

#include "match/effects/ColisionAera.h"
#include "match/effects/DestroyInTime.h"

namespace game {

SpriteRenderer* AddShapeSprite(GameObject* go, Sprite s, Color c, int order) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(s);
  sr->color = c;
  sr->sortingOrder = order;
  return sr;
}

ColisionAera* AddOthersArea(GameObject* go, float damage) {
  auto* a = go->AddComponent<ColisionAera>();
  a->DAMAGE = damage;
  a->ContactBlue = false;
  a->ContactRed = a->ContactGreen = a->ContactPurple = true;
  // Time is still 0 here, so there is no pause to count down.
  a->SetEnabled(false);
  return a;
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

GameObject* VariantWithLife(Scene& s, const char* base, const char* name, int life) {
  GameObject* go = CallPrefabFactory(s, base);
  if (!go) return nullptr;
  go->name = name;
  auto* end = go->GetComponent<DestroyInTime>();
  // An existing timer is reused, because a second one would count by itself and the shorter life
  // would win. A base life of 50 replaced by 25 leaves one timer of 25.
  if (!end) end = go->AddComponent<DestroyInTime>();
  end->timeToDesactive = life;
  go->SetActive(false);
  return go;
}

}  // namespace game
