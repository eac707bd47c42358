/*
 * Narrows the head's trigger contacts to ground, walls and fighter bodies, and passes them on only
 * while the power is enabled.
 */
#include "weapons/axe/AxeCol.h"

#include "engine/physics/Collider2D.h"
#include "weapons/axe/AxeExplosion.h"

namespace game {

void AxeCol::OnTriggerEnter2D(Collider2D* c) {
  if (!c || !axeAbility || !axeAbility->enabled()) return;
  GameObject* go = c->gameObject();
  if (!go->CompareTag(Tags::kGround) && !go->CompareTag(Tags::kWall) && !Layers::IsBodyLayer(go->layer())) return;
  axeAbility->HeadStrike(transform());
}

}  // namespace game
