#include "match/common/LayerMatrix.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "match/common/GameCommon.h"

namespace game {

void ApplyFighterLayerMatrix() {
  for (int t = 0; t < 4; ++t) {
    const int body = Layers::kBody[static_cast<size_t>(t)];
    Physics2D::IgnoreLayerCollision(body, body);
    Physics2D::IgnoreLayerCollision(body, Layers::kWeapon[static_cast<size_t>(t)]);
    Physics2D::IgnoreLayerCollision(body, Layers::kWeaponAbility[static_cast<size_t>(t)]);
  }
}

// Dead and passing-through parts sit on a layer that touches nothing, in every world.
static const bool kNoContactLayerSet = (PhysicsWorld::SetNoContactLayer(Layers::kNothing), true);

}  // namespace game
