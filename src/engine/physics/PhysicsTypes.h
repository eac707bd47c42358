#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

enum class BodyType { Dynamic, Kinematic, Static };
/// Force acts over the current step; Impulse changes velocity at once.
enum class ForceMode2D { Force, Impulse };

/// Flags: FreezePosition = X|Y, FreezeAll = X|Y|rotation.
enum class RigidbodyConstraints2D : uint32_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<uint32_t>(a) & 7u);
}
constexpr bool HasFlag(RigidbodyConstraints2D v, RigidbodyConstraints2D f) {
  return (static_cast<uint32_t>(v) & static_cast<uint32_t>(f)) == static_cast<uint32_t>(f) &&
         static_cast<uint32_t>(f) != 0;
}

/// World-space axis-aligned box.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return (max - min) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct ContactPoint2D {
  Vec2 point;        ///< world position
  Vec2 normal;       ///< from the other collider towards the receiver
  float separation;  ///< negative when penetrating, world units
};

/// One contact as seen by one receiver. The event data is transient: do not keep a reference
/// to it past the callback (copy what you need).
struct Collision2D {
  Collider2D* collider = nullptr;       ///< the other collider
  Collider2D* otherCollider = nullptr;  ///< the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;     ///< the other collider's body; null on static colliders
  /// The other side's object: its body's object when it has one, else the collider's object.
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint2D> contacts;  ///< empty on exit
  Vec2 normal;                           ///< from the other collider towards the receiver
  /// Other's point velocity minus the receiver's, units/s; on enter taken before the solver ran.
  Vec2 relativeVelocity;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

/// Hinge limits, degrees of jointAngle.
struct JointAngleLimits2D {
  float min = 0, max = 359;
};
/// Hinge motor: target speed in deg/s, maximum torque in N·m (game units).
struct JointMotor2D {
  float motorSpeed = 0, maxMotorTorque = 10000;
};

/// Which point an effector pushes from / pushes at.
enum class EffectorSelection2D { Rigidbody, Collider };
enum class EffectorForceMode2D { Constant, InverseLinear, InverseSquared };

}  // namespace eng
