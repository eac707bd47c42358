#pragma once
// Pieces the arenas are made of: solid blocks of terrain, lava pools and pictures.
#include "engine/render/SpriteRenderer.h"
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

/// A static solid block of terrain (layer 10) centred at `center`, `size` in units.
GameObject* MakeTerrainBlock(Scene& s, Transform* parent, const char* name, Vec2 center, Vec2 size,
                             const char* tag, Color color);
/// Gives a block that a behaviour moves a kinematic body that follows its transform over each
/// step, carrying what stands on it: a collider without a body sits on the static body, which
/// rebuilds its shape (contacts begun anew) at every move.
Rigidbody2D* MakeMovingBlock(GameObject* block);
/// A lava pool (layer 13): a solid block that kills the fighters that touch it.
GameObject* MakeLavaPool(Scene& s, Transform* parent, Vec2 center, Vec2 size);
/// A picture of `shape` in `c` with its centre at world point `at`, drawn at `order`.
GameObject* MakeArenaSprite(Scene& s, Transform* parent, const char* name, Vec3 at, Sprite shape, Color c,
                            int order);
/// The arena's root object.
GameObject* MakeArenaRoot(Scene& s, const char* name);

/// Floor and walls shared by the plain arenas, units.
struct ArenaFrame {
  float floorTop = -4.f;       // where the fighters stand
  float floorThickness = 2.f;
  float width = 50.f;          // between the walls' inner faces
  float wallHeight = 40.f;
  float wallThickness = 2.f;
};
/// A floor from wall to wall, under the frame's floor top.
GameObject* MakeArenaFloor(Scene& s, Transform* parent, const ArenaFrame& f);
/// The two walls standing on the frame's floor top.
void MakeArenaWalls(Scene& s, Transform* parent, const ArenaFrame& f);

/// Colours shared by the plain arenas.
struct ArenaColours {
  Color ground{0.22f, 0.2f, 0.2f, 1};
  Color wall{0.16f, 0.15f, 0.15f, 1};
  Color platform{0.3f, 0.27f, 0.25f, 1};
  Color lava{1, 0.35f, 0.05f, 1};
};
inline constexpr ArenaColours kArenaColours{};

}  // namespace game
