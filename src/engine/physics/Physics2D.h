#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point;
  /// Surface normal; minus the ray direction when the ray starts inside the collider.
  Vec2 normal;
  float distance = 0;  ///< world units from the origin
  float fraction = 0;  ///< distance / the ray's length (0 when inside)
  explicit operator bool() const { return collider != nullptr; }
};

/// The scene's physics settings and queries. Queries see the world as of the last step (plus
/// colliders enabled since). Layers: 0..31; layer 20 collides with nothing by default.
namespace Physics2D {

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr uint32_t LayerBit(int layer) {
  return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}

Vec2 gravity();
void SetGravity(Vec2 g);

/// Sets both cells of the matrix; colliders are refiltered before the next step.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
/// Mask of the layers that collide with `layer`.
uint32_t GetLayerCollisionMask(int layer);
void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

/// First hit along the ray; a collider containing the origin is hit at distance 0.
/// `distance` may be INFINITY (clamped to 1e5 units). Triggers only when `hitTriggers`.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY, uint32_t layerMask = kAllLayers,
                     bool hitTriggers = false);
/// Every collider hit, nearest first (one hit per collider).
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                     uint32_t layerMask = kAllLayers, bool hitTriggers = false);
/// Like Raycast between two points.
RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = kAllLayers, bool hitTriggers = false);

// Overlaps see triggers only when `hitTriggers`. "Single" forms return the collider
// created first among those found.
Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers, bool hitTriggers = false);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                                          bool hitTriggers = false);
/// Box of `size` turned by `angleDeg` about its centre.
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask = kAllLayers,
                       bool hitTriggers = false);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDeg, uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false);

}  // namespace Physics2D
}  // namespace eng
