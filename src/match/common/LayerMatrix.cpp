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
  // A part passing through fighters still stands on the ground (and burns in lava): on a
  // layer that touched nothing it would fall through the floor and out of the arena for good.
  for (int l = 0; l < 32; ++l) {
    const bool terrain = l == Layers::kGround || l == Layers::kLooseBlocks || l == Layers::kLava;
    Physics2D::IgnoreLayerCollision(Layers::kPassing, l, !terrain);
  }
}

// Dead and passing-through parts sit on a layer that touches nothing, in every world.
static const bool kNoContactLayerSet = (PhysicsWorld::SetNoContactLayer(Layers::kNothing), true);

}  // namespace game
