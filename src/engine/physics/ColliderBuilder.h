#pragma once
// Internal to the physics module: turns a collider's local shape into fixtures on its host.
#include <box2d/box2d.h>

#include <vector>

#include "engine/math/Vec.h"

namespace eng {

class Collider2D;
class Transform;

class ColliderBuilder {
 public:
  ColliderBuilder(Collider2D& c, b2Body* host, const Transform& t);

  /// Convex or concave outline in the object's local space.
  void AddPolygon(const Vec2* pts, int n, float radius = 0);
  /// Circle; the radius scales by the larger absolute axis of the scale.
  void AddCircle(Vec2 localCenter, float radius);
  /// Capsule filling `size` around the centre, round along local y when vertical.
  void AddCapsule(Vec2 localCenter, Vec2 size, bool vertical);
  void AddEdge(Vec2 a, Vec2 b);

 private:
  Vec2 ToBody(Vec2 local) const;
  void AddConvexBody(const b2Vec2* v, int n, float radius);
  void Emit(const b2Shape& s);

  Collider2D& c_;
  b2Body* host_;
  const Transform& t_;
  b2Transform hostXf_;
  Vec2 absScale_;
  float maxScale_;
};

}  // namespace eng
