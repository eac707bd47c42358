/*
 * Keeps one lookup result in col, null without a BoxCollider2D.
 */
#include "match/effects/testComponent.h"

#include "engine/physics/BoxCollider2D.h"

namespace game {

void testComponent::Start() { col = GetComponent<BoxCollider2D>(); }

}  // namespace game
