#pragma once
// Tag tests on the other side of a contact: the collider's own object, or its body's object.
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/common/GameCommon.h"

namespace game {

inline GameObject* ContactObject(const Collision2D& c) {
  return c.collider ? c.collider->gameObject() : c.gameObject;
}

inline bool ContactHasTag(const Collision2D& c, const char* tag) {
  if (GameObject* g = ContactObject(c); g && g->CompareTag(tag)) return true;
  return c.gameObject && c.gameObject->CompareTag(tag);
}

}  // namespace game
