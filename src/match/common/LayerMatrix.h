#pragma once
// The game's cells of the physics layer matrix.

namespace game {

/// The fighters' cells of the layer matrix: a team's body parts collide neither with one
/// another nor with that team's weapons, abilities and shield; a part passing through fighters
/// touches terrain and lava only. Idempotent; BuildFighter runs it.
void ApplyFighterLayerMatrix();

}  // namespace game
