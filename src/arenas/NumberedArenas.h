#pragma once
// The numbered arenas Map1 ... Map41, registered as templates under the arena table's names.
namespace game {

/// How many numbered arenas have a layout (one per row of the arena table but the football map).
int NumberedArenaCount();

}  // namespace game
